// The clock: the page's loop follows the core's answer of when it wants to be
// woken next (at the next frame, in so many milliseconds, or not until an
// event), and wakes once more at the next frame where a picture is owed.
function uhrAnbinden({ weckplan, bildFaellig, wecken }) {
  let bereit = false, geplant = false; // started, and a wake-up asked for
  const planen = () => {
    if (!bereit || geplant) return;
    const w = weckplan(), bild = bildFaellig(); // w: -1 none, 0 the next frame, else milliseconds
    if (w < 0 && !bild) return;
    geplant = true;
    if (w > 0 && !bild) setTimeout(rahmen, w);
    else requestAnimationFrame(rahmen);
  };
  function rahmen() {
    wecken(); // asks for nothing yet: this wake-up still runs
    geplant = false;
    planen();
  }
  // The first wake-up at the first frame: the loop runs from there.
  const starten = () => {
    bereit = geplant = true;
    requestAnimationFrame(rahmen);
  };
  return { planen, starten };
}
