// The test page's hooks: what the page's tests reach of the page through
// window.kwiek: its module with the test build's entry points, the error
// report, the canvas's rectangles, and counts of its pictures and its
// wake-ups. Joined only into kwiekreigen-pruef.html, after the page's parts
// and before it starts: each hook wraps a part, so the page itself holds none.
window.kwiek = { modul: null, rechtecke: null, meldung: null, bilder: 0, rahmen: 0 };
kernAnbinden = ((teil) => (M) => {
  window.kwiek.modul = M;
  return teil(M);
})(kernAnbinden);
meldungAnbinden = ((teil) => (a) => {
  const m = teil(a);
  window.kwiek.meldung = m.kwiekMeldung;
  return m;
})(meldungAnbinden);
bildAnbinden = ((teil) => (a) => {
  const b = teil(a), rechtecke = b.rechtecke;
  b.rechtecke = (n) => {
    rechtecke(n);
    if (n > 0) window.kwiek.bilder++;
  };
  window.kwiek.rechtecke = b.rechtecke;
  return b;
})(bildAnbinden);
uhrAnbinden = ((teil) => (a) => teil({ ...a, wecken: () => (a.wecken(), window.kwiek.rahmen++) }))(uhrAnbinden);
