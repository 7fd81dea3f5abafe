// Keys and focus: Alt with a panel's access letter presses it in the window
// that is active, Return and Enter press the title window's default panel,
// Tab goes round within the simulation window, a press on what takes no focus
// leaves it where it is, and a window that closes leaves it where the desktop would.
function tastenAnbinden({ beendet }) {
  const $ = (id) => document.getElementById(id);
  const titel = $("titel"), dialog = $("Kwiekform"), meldung = $("meldung");
  const tafeln = [...document.querySelectorAll(".tafel")];
  const aktivesFenster = () => (!meldung.hidden ? meldung : !dialog.hidden ? dialog : titel);

  // A panel's access letter: the caption's letter at its given place where it
  // has that letter there, else the first that begins a word, else the first at
  // all; marked for the underline that shows while Alt is held.
  const unterstrichen = (text, k, stelle) => {
    if (!k) return -1;
    const gleich = (c) => c.toUpperCase() === k.toUpperCase();
    if (stelle >= 0 && stelle < text.length && gleich(text[stelle])) return stelle;
    const i = [...text].findIndex((c, j) => gleich(c) && (j === 0 || /\s/.test(text[j - 1])));
    return i >= 0 ? i : text.toUpperCase().indexOf(k.toUpperCase());
  };
  const beschriften = (t, text, k) => {
    t.dataset.kuerzel = k;
    const span = t.querySelector("span");
    const stelle = t.dataset.stelleKuerzel !== undefined ? +t.dataset.stelleKuerzel : -1;
    const i = unterstrichen(text, k, stelle);
    span.textContent = "";
    if (i < 0) span.append(text);
    else span.append(text.slice(0, i), Object.assign(document.createElement("u"), { textContent: text[i] }), text.slice(i + 1));
    t.setAttribute("aria-keyshortcuts", ["Alt+" + k, ...("standard" in t.dataset ? ["Enter"] : [])].join(" "));
  };

  // Tab goes round within the simulation window, as within a window of the desktop.
  const fokussierbar = () => [...dialog.querySelectorAll('input, [tabindex="0"]')].filter((e) => e.offsetParent);
  const rundum = (e) => {
    const alle = fokussierbar();
    if (alle.length === 0) return;
    const erstes = alle[0], letztes = alle[alle.length - 1], jetzt = document.activeElement;
    let ziel = null; // none within the window: the browser's own step
    if (!alle.includes(jetzt)) ziel = e.shiftKey ? letztes : erstes;
    else if (e.shiftKey && jetzt === erstes) ziel = letztes;
    else if (!e.shiftKey && jetzt === letztes) ziel = erstes;
    if (!ziel) return;
    e.preventDefault();
    ziel.focus();
  };

  // A press anywhere but on a control that takes the focus leaves the focus
  // where it is: panels, the plot, the title bar, a window behind take none on
  // the desktop either.
  window.addEventListener("mousedown", (e) => {
    if (!(e.target instanceof Element && e.target.closest("input, label, .schieber, #meldung_ok"))) e.preventDefault();
  });

  window.addEventListener("keydown", (e) => {
    document.body.classList.toggle("alt", e.altKey);
    if (beendet()) return;
    const fenster = aktivesFenster();
    if (fenster === meldung) return;
    if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
      const t = tafeln.find((t) => fenster.contains(t) && t.dataset.kuerzel === e.code.slice(3));
      if (t) {
        e.preventDefault();
        t.click();
      }
      return;
    }
    if (fenster === dialog && e.key === "Tab" && !e.altKey && !e.ctrlKey && !e.metaKey) return rundum(e);
    const standard = tafeln.find((t) => fenster.contains(t) && "standard" in t.dataset);
    if (standard && e.key === "Enter" && !e.altKey && !(document.activeElement instanceof HTMLButtonElement)) {
      e.preventDefault();
      standard.click();
    }
  });
  window.addEventListener("keyup", (e) => document.body.classList.toggle("alt", e.altKey));
  window.addEventListener("blur", () => document.body.classList.remove("alt"));

  // The focus when the simulation window shows: its first control; what had
  // it before "Start" gets it back when the window closes.
  let vorherFokus = null;
  const dialogZeigt = () => {
    vorherFokus = document.activeElement;
    fokussierbar()[0]?.focus();
  };
  // The focus where a window that closed leaves it: on the control it came
  // from (bevorzugt) while that still shows and can take it, else on the
  // simulation window's first control, else where it was before "Start".
  const fokusZurueck = (bevorzugt = null) => {
    if (!meldung.hidden) return;
    if (bevorzugt && bevorzugt.offsetParent && !bevorzugt.closest("[inert]")) return bevorzugt.focus();
    if (!dialog.hidden) return fokussierbar()[0]?.focus();
    (vorherFokus && document.contains(vorherFokus) ? vorherFokus : document.body).focus?.();
  };
  return { beschriften, dialogZeigt, fokusZurueck, tafeln };
}
