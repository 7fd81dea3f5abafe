// The page's words, in the language the core chose from the browser's
// (as the desktop follows the system's, by the same rule): the document's lang
// as the core names it, the table's controls' captions from the core's table,
// every other marked text of the layout (the document's title too) and the
// names a screen reader reads from the program's catalogue, all through the core.
function woerterAnbinden(kern) {
  const kontext = (el) => el.closest("[data-kontext]")?.dataset.kontext ?? "";
  const uebersetzen = () => {
    document.documentElement.lang = kern.sprache();
    for (const el of document.querySelectorAll("[data-wort]")) el.textContent = kern.wort(kontext(el), el.textContent);
    for (const el of document.querySelectorAll("[data-woerter]"))
      for (const a of el.dataset.woerter.split(" ")) el.setAttribute(a, kern.wort(kontext(el), el.getAttribute(a)));
  };
  // What the page's windows and messages now say, for the fonts' faces it needs.
  const texte = () => [...document.querySelectorAll(".fenster, #meldung, #beendet")].map((el) => el.textContent).join("");
  return { uebersetzen, texte, wort: kern.wort };
}
