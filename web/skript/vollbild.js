// Fullscreen for the simulation window, through the browser's Fullscreen API:
// the whole page on the screen, the simulation window filling it (lage.js lays
// it out for the screen's size). The browser's own Escape leaves it too. The □
// of the window's title bar stays what it is: the window fills the browser's.
//   geaendert: the page is on the screen or back in its window
function vollbildAnbinden({ geaendert }) {
  const seite = document.documentElement;
  const element = () => document.fullscreenElement ?? document.webkitFullscreenElement ?? null;
  const moeglich = () => !!(document.fullscreenEnabled ?? document.webkitFullscreenEnabled);
  const an = () => element() !== null;
  // On (true) or off; false where the browser offers no fullscreen. A refusal
  // (no user gesture, a frame that may not) leaves the page as it is.
  const setzen = (soll) => {
    if (!moeglich()) return false;
    if (soll === an()) return true;
    const versuch = soll
      ? (seite.requestFullscreen ?? seite.webkitRequestFullscreen)?.call(seite)
      : (document.exitFullscreen ?? document.webkitExitFullscreen)?.call(document);
    versuch?.catch?.((e) => console.warn("fullscreen:", e?.message ?? e));
    return true;
  };
  for (const art of ["fullscreenchange", "webkitfullscreenchange"])
    document.addEventListener(art, geaendert);
  return { an, moeglich, setzen, umschalten: () => setzen(!an()) };
}
