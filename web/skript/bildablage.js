// The plot's picture for the person to keep: the canvas's own pixels (the
// screen's device pixels, as shown) as a PNG download, or onto the clipboard
// where the browser lets the page write a picture there; and the plot's
// context menu that offers both, by the mouse's right button and by the keys
// the core names (the Menu key, Shift+F10).
//   wort: the program's words in its language; melden: a message for the person
function bildablageAnbinden({ wort, melden }) {
  const leinwand = document.getElementById("PaintBox1");
  const name = "kwiekreigen.png";
  const png = () => new Promise((fertig, fehler) =>
    leinwand.toBlob((b) => (b ? fertig(b) : fehler(new Error("toBlob"))), "image/png"));

  const speichern = async () => {
    const adresse = URL.createObjectURL(await png());
    const a = document.createElement("a");
    a.href = adresse;
    a.download = name;
    a.hidden = true;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(adresse), 60000); // the download has long since read it
  };
  const kopieren = async () => {
    try {
      if (!navigator.clipboard?.write || typeof ClipboardItem === "undefined")
        throw new Error("navigator.clipboard.write / ClipboardItem");
      // The picture handed over as a promise, within the key's or click's own turn (WebKit asks that).
      await navigator.clipboard.write([new ClipboardItem({ "image/png": png() })]);
    } catch (e) {
      melden(wort("Das Bild konnte nicht kopiert werden: %1").replace("%1", e?.message ?? String(e)));
    }
  };

  // ---- the context menu: two entries, the arrow keys between them, Escape or a click elsewhere closes it
  const menue = document.createElement("div");
  menue.id = "bildmenue";
  menue.setAttribute("role", "menu");
  menue.hidden = true;
  const eintraege = [["Bild kopieren", kopieren], ["Bild speichern…", speichern]].map(([text, tun]) => {
    const b = document.createElement("button");
    b.type = "button";
    b.setAttribute("role", "menuitem");
    b.tabIndex = -1;
    b.textContent = wort(text);
    b.addEventListener("click", () => {
      schliessen();
      tun();
    });
    menue.append(b);
    return b;
  });
  document.body.append(menue);
  let vorher = null;
  const schliessen = () => {
    if (menue.hidden) return;
    menue.hidden = true;
    vorher?.focus?.();
    vorher = null;
  };
  const zeigen = (x, y) => {
    vorher = document.activeElement;
    menue.hidden = false;
    const r = menue.getBoundingClientRect();
    menue.style.left = Math.max(0, Math.min(x, innerWidth - r.width)) + "px";
    menue.style.top = Math.max(0, Math.min(y, innerHeight - r.height)) + "px";
    eintraege[0].focus();
  };
  // By the keys: over the plot's middle.
  const menueZeigen = () => {
    const r = leinwand.getBoundingClientRect();
    zeigen(r.left + r.width / 2, r.top + r.height / 2);
  };
  leinwand.addEventListener("contextmenu", (e) => {
    e.preventDefault();
    zeigen(e.clientX, e.clientY);
  });
  menue.addEventListener("keydown", (e) => {
    e.stopPropagation(); // the menu's keys are its own
    const i = eintraege.indexOf(document.activeElement);
    if (e.key === "Escape" || e.key === "Tab") schliessen();
    else if (e.key === "ArrowDown" || e.key === "ArrowUp")
      eintraege[(i + (e.key === "ArrowDown" ? 1 : eintraege.length - 1)) % eintraege.length].focus();
    else if (e.key === "Home" || e.key === "End") eintraege[e.key === "Home" ? 0 : eintraege.length - 1].focus();
    else return;
    e.preventDefault();
  });
  window.addEventListener("pointerdown", (e) => {
    if (!menue.contains(e.target)) schliessen();
  }, true);
  window.addEventListener("blur", schliessen);
  return { kopieren, speichern, menueZeigen, menue };
}
