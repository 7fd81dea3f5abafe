// The core's table of controls bound to the page's elements: each control of
// either window to the element of its layout name in that window (its id, or
// data-steuer where the page's id differs from the layout's name), made of its
// kind where the page's layout has none, and back. Its caption, underlined
// access letter, keys, range and Tab place as the core gives them.
function steuerAnbinden(kern) {
  const $ = (id) => document.getElementById(id);
  const elemente = new Map(), nummern = new Map();
  // A control the page's layout lacks, as its kind looks, where its kind stands.
  const anlegen = (s) => {
    const neu = (tag, klasse, html = "") => Object.assign(document.createElement(tag), { className: klasse, innerHTML: html });
    const id = $(s.name) ? s.name + "_" + s.nummer : s.name;
    let el, platz;
    if (s.art === "kasten") {
      platz = neu("label", "box", '<input type="checkbox"><span></span>');
      el = platz.firstChild;
    } else if (s.art === "schieber") {
      platz = neu("div", "schieber", '<input type="range" aria-controls="PaintBox1">');
      el = platz.firstChild;
    } else if (s.art === "knopf") {
      el = platz = neu("button", "tafel", "<span></span>");
      el.type = "button";
    } else el = platz = neu("div", s.art === "titel" ? "titeltext" : "beschriftung");
    el.id = id;
    (s.fenster === kern.TITEL ? $("titelflaeche") : s.art === "knopf" ? $("knoepfe") : $("oben")).append(platz);
    return el;
  };
  for (const s of kern.tabelle) {
    const wurzel = $(s.fenster === kern.SIMULATION ? "Kwiekform" : "titel");
    const el = [...wurzel.querySelectorAll("[id]")].find((e) => (e.dataset.steuer ?? e.id) === s.name) ?? anlegen(s);
    elemente.set(s.nummer, el);
    nummern.set(el, s.nummer);
    // Tab reaches what the table gives a place in its order, in that order (the core answers each Tab).
    if (s.art === "kasten" || s.art === "schieber" || s.art === "knopf") el.tabIndex = s.tab >= 0 ? 0 : -1;
    // the window's default panel, which a contrast theme draws with a frame of its own
    if (s.art === "knopf") el.toggleAttribute("data-standard", s.standard);
    // a toggle from the first, before the page shows: a reader told it is a plain button would not learn otherwise
    if (s.umschalter) el.setAttribute("aria-pressed", "false");
    // a scroll bar's range and its step, for a screen reader too
    if (s.art === "schieber") Object.assign(el, { min: String(s.min), max: String(s.max), step: String(s.schritt) });
  }
  const element = (n) => elemente.get(n) ?? null;
  const nummer = (el) => nummern.get(el) ?? -1;

  // The captions, with the access letter marked for the underline that the core shows or hides (unterstreichen).
  const unterstrichen = [];
  const beschriften = () => {
    unterstrichen.length = 0;
    for (const s of kern.tabelle) {
      const n = s.nummer, el = elemente.get(n);
      const text = kern.beschriftung(n);
      if (s.art === "schieber") {
        // named by its label, where the layout gives it one
        if (!el.hasAttribute("aria-labelledby")) el.setAttribute("aria-label", text);
        continue;
      }
      const ziel = el.matches("input") ? el.nextElementSibling : el.querySelector("span") ?? el;
      const i = kern.unterstrichen(n), zeichen = [...text];
      ziel.textContent = "";
      if (i < 0) ziel.append(text);
      else {
        const u = Object.assign(document.createElement("u"), { textContent: zeichen[i] });
        ziel.append(zeichen.slice(0, i).join(""), u, zeichen.slice(i + 1).join(""));
        unterstrichen.push({ n, i, u });
        // read whole: a reader would split the caption at the underlined letter, where
        // its parts are the control's text (Chromium gives them as two texts)
        el.setAttribute("aria-label", text);
        if (ziel !== el) ziel.setAttribute("aria-hidden", "true");
      }
      // Return and Enter are one key to the browser.
      const tasten = [...new Set(kern.tasten(n).split(" ").filter(Boolean).map((t) => (t === "Return" ? "Enter" : t)))];
      if (tasten.length) el.setAttribute("aria-keyshortcuts", tasten.join(" "));
    }
  };
  // Alt held or not: each access letter underlined where the core says so.
  let alt = null;
  const unterstreichen = (gehalten) => {
    if (gehalten === alt) return;
    alt = gehalten;
    for (const { n, i, u } of unterstrichen) u.classList.toggle("an", kern.unterstreichung(n, gehalten) === i);
  };
  // The controls of a kind, each with its element.
  const alle = (art) => kern.tabelle.filter((s) => s.art === art).map((s) => ({ ...s, el: elemente.get(s.nummer) }));
  return { element, nummer, beschriften, unterstreichen, alle };
}
