// A horizontal scroll bar of the designed kind: arrows, a track that steps by
// a page, a thumb to drag, the wheel (its keys are the core's: tasten.js). It
// shows the value it is given (setzen) and hands every change to aendern;
// its range and its steps (an arrow's click, a click into the track, a notch
// of the wheel) are the core's table's row for it.
class Schieber {
  constructor(el, { min, max, schritt, seite, raste }, aendern) {
    this.el = el;
    this.min = min;
    this.max = max;
    this.schritte = { pfeil: schritt, bahn: seite, raste };
    this.wert = this.min;
    this.neu = true;
    this.melden = aendern;
    el.innerHTML = '<div class="pfeil links"></div><div class="daumen"></div><div class="pfeil rechts"></div>';
    this.daumen = el.querySelector(".daumen");
    el.addEventListener("pointerdown", (e) => this.druck(e));
    el.addEventListener("wheel", (e) => this.rad(e), { passive: false });
    this.rest = 0; // of a wheel's turn, below one step
  }
  // The thumb anew where the value or the bar's width (neu) changed; unchanged
  // it is left alone, as every frame comes here, and measuring the bar costs a layout.
  setzen(w) {
    if (w === this.wert && !this.neu) return;
    this.wert = w;
    this.neu = false;
    this.el.setAttribute("aria-valuenow", String(w));
    const bahn = this.el.clientWidth - 34, d = 26;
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
    const rand = this.el.getBoundingClientRect();
    const massstab = rand.width / this.el.clientWidth;
    const x = (e.clientX - rand.left) / massstab;
    const links = parseFloat(this.daumen.style.left), d = this.daumen.offsetWidth;
    if (x >= links && x < links + d) return this.ziehen(e, x - links, massstab, rand);
    const { pfeil, bahn } = this.schritte;
    const schritt = x < 17 ? -pfeil : x >= this.el.clientWidth - 17 ? pfeil : x < links ? -bahn : bahn;
    this.aendern(this.wert + schritt);
    // Held down, it repeats, as a scroll bar does.
    let wiederholung = 0;
    const unterZeiger = () => {
      const l = parseFloat(this.daumen.style.left);
      return x >= 17 && x < this.el.clientWidth - 17 && x >= l && x < l + d;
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
    this.el.setPointerCapture(e.pointerId);
    const bahn = this.el.clientWidth - 34 - this.daumen.offsetWidth;
    const bewegt = (ev) => {
      const x = (ev.clientX - rand.left) / massstab - griff - 17;
      this.aendern(this.min + Math.round((x / bahn) * (this.max - this.min)));
    };
    const los = () => {
      this.el.removeEventListener("pointermove", bewegt);
      this.el.removeEventListener("pointerup", los);
      this.el.removeEventListener("pointercancel", los);
    };
    this.el.addEventListener("pointermove", bewegt);
    this.el.addEventListener("pointerup", los);
    this.el.addEventListener("pointercancel", los);
  }
}
