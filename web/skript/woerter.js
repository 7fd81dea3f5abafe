// The page's words, in the language the core chose from the browser's first
// (as the desktop follows the system's first): the table's controls' captions
// from the core's table, every other marked text of the layout and the names
// a screen reader reads from the program's catalogue, both through the core.
function woerterAnbinden(kern) {
  const kontext = (el) => el.closest("[data-kontext]")?.dataset.kontext ?? "";
  const uebersetzen = () => {
    document.documentElement.lang = kern.englisch() ? "en-GB" : "de";
    for (const el of document.querySelectorAll("[data-wort]")) el.textContent = kern.wort(kontext(el), el.textContent);
    for (const el of document.querySelectorAll("[data-woerter]"))
      for (const a of el.dataset.woerter.split(" ")) el.setAttribute(a, kern.wort(kontext(el), el.getAttribute(a)));
  };
  return { uebersetzen, wort: kern.wort };
}
