// The test page's hooks: what the page's tests reach of the page through
// window.kwiek, its module with the test build's entry points, and counts of
// its pictures and its wake-ups. Joined only into kwiekreigen-pruef.html.
const pruefhaken = {
  bereit(teile) {
    window.kwiek = { ...teile, bilder: 0, erstesBild: 0, rahmen: 0 };
  },
  bild() {
    window.kwiek.bilder++;
  },
  rahmen() {
    window.kwiek.rahmen++;
  },
  erstesBild(t) {
    window.kwiek.erstesBild = t;
  },
};
