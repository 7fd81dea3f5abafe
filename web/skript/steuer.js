// The layout's controls as the core's table numbers them: each element of
// either window by its number and back (its id, or data-steuer where the
// page's id differs from the layout's name), and its caption, its underlined
// access letter and the keys that press it as the core gives them.
function steuerAnbinden(kern) {
  const elemente = new Map(), nummern = new Map();
  for (const [fenster, wurzel] of [[kern.TITEL, "titel"], [kern.SIMULATION, "Kwiekform"]])
    for (const el of document.getElementById(wurzel).querySelectorAll("[id]")) {
      const n = kern.steuer(fenster, el.dataset.steuer ?? el.id);
      if (n < 0) continue;
      elemente.set(n, el);
      nummern.set(el, n);
    }
  const element = (n) => elemente.get(n) ?? null;
  const nummer = (el) => nummern.get(el) ?? -1;

  // The captions, with the access letter marked for the underline that shows while Alt is held.
  const beschriften = () => {
    for (const [n, el] of elemente) {
      if (el.getAttribute("role") === "scrollbar") continue; // named by its label
      const text = kern.beschriftung(n);
      const ziel = el.matches("input") ? el.nextElementSibling : el.querySelector("span") ?? el;
      const i = kern.unterstrichen(n), zeichen = [...text];
      ziel.textContent = "";
      if (i < 0) ziel.append(text);
      else ziel.append(zeichen.slice(0, i).join(""), Object.assign(document.createElement("u"), { textContent: zeichen[i] }), zeichen.slice(i + 1).join(""));
      // Return and Enter are one key to the browser.
      const tasten = [...new Set(kern.tasten(n).split(" ").filter(Boolean).map((t) => (t === "Return" ? "Enter" : t)))];
      if (tasten.length) el.setAttribute("aria-keyshortcuts", tasten.join(" "));
    }
  };
  return { element, nummer, beschriften };
}
