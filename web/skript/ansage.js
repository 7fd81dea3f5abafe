// What the program says for screen readers, in the core's words: what an
// action did and where the swarm is, into a live region that is in the page
// from its start and empty until the first of them (a region that arrives
// with its text is heard by none); and the plot's description, whenever the
// core says it changed. The same words twice are heard twice: every other
// time they end in a no-break space, so that the region's text changes.
// While the simulation window shows, the region lies inside it: a modal
// dialog hides the rest of the page from some screen readers (WebKit's), and a
// region there with it.
function ansageAnbinden() {
  const region = document.getElementById("ansage"), beschreibung = document.getElementById("plot_beschreibung");
  const draussen = region.parentElement;
  let wechsel = false;
  return {
    sagen(text) {
      wechsel = !wechsel;
      region.textContent = wechsel ? text : text + "\u00a0";
    },
    beschreiben(text) {
      beschreibung.textContent = text;
    },
    // Into the window that shows now (null: the page's own place), empty, before anything is said there.
    nach(fenster) {
      region.textContent = "";
      if (fenster) fenster.prepend(region);
      else draussen.append(region);
    },
  };
}
