// The clock: the core's timer on the page's monotonic clock. While the
// simulation window shows and something is due, it is woken once a frame;
// while only the title page shows there is no picture to keep up with, and it
// is woken as the desktop's is while its simulation window is hidden; while the
// timer is off and no picture is owed nothing is due at all, and the page
// sleeps as the desktop does, until an answer of the core wants it.
function uhrAnbinden({ faellig, sichtbar, wecken }) {
  const VERBORGEN_MS = 50;
  let bereit = false, geplant = false; // started, and a wake-up asked for
  const planen = () => {
    if (!bereit || geplant || !faellig()) return;
    geplant = true;
    if (!sichtbar()) setTimeout(rahmen, VERBORGEN_MS);
    else requestAnimationFrame(rahmen);
  };
  function rahmen() {
    wecken(); // asks for nothing yet: this wake-up still runs
    geplant = false;
    planen();
  }
  // The first wake-up at the first frame: the loop runs from there.
  const starten = (erstes) => {
    bereit = geplant = true;
    requestAnimationFrame(() => {
      erstes();
      rahmen();
    });
  };
  return { planen, starten };
}
