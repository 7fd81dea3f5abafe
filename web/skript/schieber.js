// A horizontal scroll bar of the designed kind: arrows, a track that steps by
// a page, a thumb to drag, the wheel (its keys are the core's: tasten.js). The
// control itself is a native range input (el), which has the focus, the name
// and the value for a screen reader, and through which a reader sets a value;
// the bar drawn round it (its parent) is its picture and takes the mouse. It
// shows the value it is given (setzen) and hands every change to aendern, a
// reader's too; its range and its steps (an arrow's click, a click into the
// track, a notch of the wheel) are the core's table's row for it.
class Schieber {
  constructor(el, { min, max, schritt, seite, raste }, aendern) {
    this.el = el;
    this.bar = el.parentElement;
    this.min = min;
    this.max = max;
    this.schritte = { pfeil: schritt, bahn: seite, raste };
    this.wert = this.min;
    this.neu = true;
    this.melden = aendern;
    for (const k of ["pfeil links", "daumen", "pfeil rechts"]) this.bar.append(Object.assign(document.createElement("div"), { className: k }));
    this.daumen = this.bar.querySelector(".daumen");
    this.bar.addEventListener("pointerdown", (e) => this.druck(e));
    this.bar.addEventListener("wheel", (e) => this.rad(e), { passive: false });
    // A value set from outside (a screen reader): to the core, which answers what shows.
    const gesetzt = () => {
      const w = Number(el.value);
      el.value = String(this.wert);
      if (Number.isFinite(w)) this.aendern(Math.round(w));
    };
    el.addEventListener("input", gesetzt);
    el.addEventListener("change", gesetzt);
    // The keys are the core's alone: the input's own moves none.
    el.addEventListener("keydown", (e) => {
      if (!e.altKey && !e.metaKey && ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End"].includes(e.key))
        e.preventDefault();
    });
    this.rest = 0; // of a wheel's turn, below one step
  }
  // The thumb anew where the value or the bar's width (neu) changed; unchanged
  // it is left alone, as every frame comes here, and measuring the bar costs a layout.
  setzen(w) {
    if (w === this.wert && !this.neu) return;
    this.wert = w;
    this.neu = false;
    this.el.value = String(w);
    const bahn = this.bar.clientWidth - 34, d = 26;
    this.daumen.style.width = d + "px";
    this.daumen.style.left = 17 + Math.round(((w - this.min) / (this.max - this.min)) * (bahn - d)) + "px";
  }
  aendern(w) {
    w = Math.max(this.min, Math.min(this.max, w));
    if (w !== this.wert) this.melden(w);
  }
  // A notch of the wheel moves it its steps, down or right to the larger values.
  rad(e) {
    if (e.ctrlKey) return;
    e.preventDefault();
    const d = Math.abs(e.deltaY) >= Math.abs(e.deltaX) ? e.deltaY : e.deltaX;
    const kerben = e.deltaMode === 1 ? d / 3 : e.deltaMode === 2 ? d : d / 100;
    this.rest += this.schritte.raste * kerben;
    const schritte = Math.trunc(this.rest);
    this.rest -= schritte;
    if (schritte !== 0) this.aendern(this.wert + schritte);
  }
  druck(e) {
    if (e.button !== 0) return;
    e.preventDefault();
    this.el.focus();
    const bar = this.bar, rand = bar.getBoundingClientRect();
    const massstab = rand.width / bar.clientWidth;
    const x = (e.clientX - rand.left) / massstab;
    const links = parseFloat(this.daumen.style.left), d = this.daumen.offsetWidth;
    if (x >= links && x < links + d) return this.ziehen(e, x - links, massstab, rand);
    const { pfeil, bahn } = this.schritte;
    const schritt = x < 17 ? -pfeil : x >= bar.clientWidth - 17 ? pfeil : x < links ? -bahn : bahn;
    this.aendern(this.wert + schritt);
    // Held down, it repeats, as a scroll bar does.
    let wiederholung = 0;
    const unterZeiger = () => {
      const l = parseFloat(this.daumen.style.left);
      return x >= 17 && x < bar.clientWidth - 17 && x >= l && x < l + d;
    };
    const weiter = () => (unterZeiger() ? clearInterval(wiederholung) : this.aendern(this.wert + schritt));
    const halt = setTimeout(() => (wiederholung = setInterval(weiter, 50)), 300);
    const los = () => {
      clearTimeout(halt);
      clearInterval(wiederholung);
      window.removeEventListener("pointerup", los);
      window.removeEventListener("pointercancel", los);
    };
    window.addEventListener("pointerup", los);
    window.addEventListener("pointercancel", los);
  }
  ziehen(e, griff, massstab, rand) {
    const bar = this.bar;
    bar.setPointerCapture(e.pointerId);
    const bahn = bar.clientWidth - 34 - this.daumen.offsetWidth;
    const bewegt = (ev) => {
      const x = (ev.clientX - rand.left) / massstab - griff - 17;
      this.aendern(this.min + Math.round((x / bahn) * (this.max - this.min)));
    };
    const los = () => {
      bar.removeEventListener("pointermove", bewegt);
      bar.removeEventListener("pointerup", los);
      bar.removeEventListener("pointercancel", los);
    };
    bar.addEventListener("pointermove", bewegt);
    bar.addEventListener("pointerup", los);
    bar.addEventListener("pointercancel", los);
  }
}
