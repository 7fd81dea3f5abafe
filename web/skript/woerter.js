// The page's words: German as its layout has them, English from the program's
// one catalogue (ui/i18n/kwiek_en.ts, which the page's build puts in as
// katalog: context, German text, comment), in the language the browser asks
// for first, as the desktop follows the first language of the system's: English
// for English, German for every other.
function woerterAnbinden(katalog, sprachen) {
  const erste = String(sprachen[0] || "").toLowerCase();
  const englisch = erste === "en" || erste.startsWith("en-") || erste.startsWith("en_");
  // A text of the program in the page's language; what the catalogue lacks stays German.
  const wort = (kontext, text, kommentar = "") => (englisch && katalog[kontext]?.[text]?.[kommentar]) || text;
  const kontext = (el) => el.closest("[data-kontext]")?.dataset.kontext ?? "";
  // Every marked text of the layout, its captions and the names a screen reader reads.
  const uebersetzen = () => {
    document.documentElement.lang = englisch ? "en-GB" : "de";
    for (const el of document.querySelectorAll("[data-wort]")) el.textContent = wort(kontext(el), el.textContent);
    for (const el of document.querySelectorAll("[data-woerter]"))
      for (const a of el.dataset.woerter.split(" ")) el.setAttribute(a, wort(kontext(el), el.getAttribute(a)));
  };
  // A panel's caption and access letter, as the catalogue keys the letter: by its caption.
  const tafel = (t) => {
    const text = t.querySelector("span").textContent, k = t.dataset.kuerzel;
    return { text: wort(kontext(t), text), kuerzel: wort(kontext(t), k, `access letter of "${text}", one of its letters`) };
  };
  return { englisch, wort, uebersetzen, tafel };
}
