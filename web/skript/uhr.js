// The clock: the page's loop follows the core's answer of when it wants to be
// woken next: at the next frame but not sooner than so many milliseconds after
// the last wake-up, in so many milliseconds, or not until an event. A picture
// owed is shown at the next frame, waking the core only where its plan says so.
function uhrAnbinden({ weckplan, bildFaellig, wecken, zeigen }) {
  let bereit = false, geplant = false; // started, and a frame or a timeout asked for
  let zuletzt = -Infinity; // the last wake-up, on the page's clock
  const planen = () => {
    if (!bereit || geplant) return;
    const w = weckplan();
    if (w.art === "keins" && !bildFaellig()) return;
    geplant = true;
    if (w.art === "nach_ms" && !bildFaellig()) setTimeout(() => rahmen(true), w.ms);
    else requestAnimationFrame(() => rahmen(false));
  };
  // A frame, or the timeout of a plan in milliseconds (zeit).
  function rahmen(zeit) {
    const w = weckplan(), jetzt = performance.now();
    if (zeit || (w.art === "frame" && jetzt - zuletzt >= w.ms)) {
      zuletzt = jetzt;
      wecken(); // asks for nothing yet: this wake-up still runs
    } else zeigen();
    geplant = false;
    planen();
  }
  // The first wake-up at the first frame: the loop runs from there.
  const starten = () => {
    bereit = geplant = true;
    requestAnimationFrame(() => rahmen(true));
  };
  return { planen, starten };
}
