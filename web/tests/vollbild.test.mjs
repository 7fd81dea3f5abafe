// The simulation window on the screen and back, and the plot's picture, in
// one engine: F11 to fullscreen and out again, Escape out of it; the plot and
// the panel laid out by the core for the screen's size on a 1920 x 1080 screen
// at 100 % and 150 % (the □ of the title bar, which fills the browser window,
// hidden there); the plot's
// context menu (the right button, Shift+F10, the Menu key), its picture saved
// as a download of exactly the canvas's device pixels, and copied where the
// browser lets the page write a picture to the clipboard, else a message.
//   node --test web/tests/vollbild.test.mjs
//   KWIEK_BROWSER: chromium (the default), firefox or webkit; KWIEK_SEITE: the test page
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, bisGilt, ENGINE } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const SEITE = process.env.KWIEK_SEITE || join(resolve(hier, "../.."), "build-web/kwiekreigen-pruef.html");
const BILDER = process.env.KWIEK_BILDER; // where to leave screenshots to look at, if anywhere
const warte = (ms) => new Promise((r) => setTimeout(r, ms));
// WebDriver names F10 and F11 by code points of its own; puppeteer by name.
const F = ENGINE === "webkit" ? { F10: "\uE03A", F11: "\uE03B" } : { F10: "F10", F11: "F11" };
const TITELLEISTE = 24;

const rahmen = (s) => s.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const zustand = (s) =>
  s.evaluate(() => {
    const r = (id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return [Math.round(b.left), Math.round(b.top), Math.round(b.width), Math.round(b.height)];
    };
    const c = document.getElementById("PaintBox1"), M = window.kwiek.modul;
    return {
      voll: (document.fullscreenElement ?? document.webkitFullscreenElement ?? null) !== null,
      offen: !document.getElementById("Kwiekform").hidden,
      fenster: [innerWidth, innerHeight],
      dialog: r("Kwiekform"),
      plot: r("PaintBox1"),
      panel: r("Panel1s"),
      pixel: [c.width, c.height],
      fuellen: !document.getElementById("vollbild").hidden, // the □ of the title bar
      kern: [M._kw_bedienung(7), M._kw_bedienung(8)],
      skala: devicePixelRatio,
    };
  });
// Where the core puts the plot and the panel in a client area of b x h.
const kernlage = (s, b, h) =>
  s.evaluate((b, h) => {
    const M = window.kwiek.modul, n = 3 + 4 * 64, p = M._malloc(4 * n);
    const m = M._kw_lage(1, b, h, 15, 590, 35, p, n); // the fonts' measures do not move the plot
    const z = Array.from(new Int32Array(M.HEAPU8.buffer, p, Math.max(0, m)));
    M._free(p);
    return { plot: z.slice(3, 7), tafel: z.slice(7, 11) };
  }, b, h);

async function taste(seite, name, mit = []) {
  for (const m of mit) await seite.keyboard.down(m);
  await seite.keyboard.press(name);
  for (const m of mit.slice().reverse()) await seite.keyboard.up(m);
}
async function bis(seite, fn, was, ms = 5000) {
  const ende = Date.now() + ms;
  for (;;) {
    const z = await zustand(seite);
    if (fn(z)) return z;
    if (Date.now() > ende) assert.fail(`${was}: ${JSON.stringify(z)}`);
    await warte(50);
  }
}

// The page on the screen: the window fills it below its title bar, the core lays out
// the plot and the panel for that room, and the canvas has the screen's device pixels.
// WebKitGTK under Xvfb has no window manager to give it the screen: MiniBrowser's
// fullscreen is its own window without its tool bar, as wide and a little taller.
async function aufDemSchirm(seite, schirmBreite, schirmHoehe, skala) {
  let z = await bis(seite, (z) => z.voll && z.dialog[2] === z.fenster[0], "fullscreen");
  await rahmen(seite);
  z = await zustand(seite);
  const [breite, hoehe] = z.fenster;
  if (ENGINE === "webkit") {
    assert.equal(breite, schirmBreite, "the window's width");
    assert.ok(hoehe > schirmHoehe, `the window without its tool bar: ${hoehe}`);
  } else assert.deepEqual(z.fenster, [schirmBreite, schirmHoehe], "the screen's size");
  assert.deepEqual(z.dialog, [0, 0, breite, hoehe]);
  assert.equal(z.fuellen, false);
  const l = await kernlage(seite, breite, hoehe - TITELLEISTE);
  assert.deepEqual(z.plot, [l.plot[0], l.plot[1] + TITELLEISTE, l.plot[2], l.plot[3]]);
  assert.deepEqual(z.kern, [l.plot[2], l.plot[3]]);
  await rahmen(seite);
  const p = await zustand(seite);
  assert.deepEqual(p.pixel, [Math.round(l.plot[2] * skala), Math.round(l.plot[3] * skala)]);
  assert.ok(z.panel[0] + z.panel[2] <= breite && z.panel[1] + z.panel[3] <= hoehe, "the panel on the screen");
  return z;
}
async function imFenster(seite) {
  const z = await bis(seite, (z) => !z.voll && z.dialog[2] < z.fenster[0], "back from fullscreen");
  assert.equal(z.offen, true, "Escape left fullscreen, and the window stays");
  assert.deepEqual(z.kern, [615, 585]); // the designed plot again
  assert.equal(z.fuellen, true);
  return z;
}

for (const skala of [1, 1.5]) {
  test(`${ENGINE}: F11 and Escape take the simulation window to a 1920 x 1080 screen at ${skala * 100} % and back`,
    // WebKitGTK takes its scale from GDK_SCALE, which is a whole number.
    { skip: ENGINE === "webkit" && skala !== 1 && "WebKitGTK scales only by whole numbers (GDK_SCALE); 150 % is tested in Chromium and Firefox" },
    async (t) => {
      const breite = Math.round(1920 / skala), hoehe = Math.round(1080 / skala);
      // Firefox's headless screen takes its size from these, else 1366 x 768.
      process.env.MOZ_HEADLESS_WIDTH = String(breite); // in CSS pixels
      process.env.MOZ_HEADLESS_HEIGHT = String(hoehe);
      const { browser, ende } = await starten({ breite, hoehe, skala });
      t.after(ende);
      const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
      await seite.click("#Panel2"); // "Start"
      const vorher = await bis(seite, (z) => z.pixel[0] === Math.round(615 * skala), "the simulation window's first picture");
      assert.equal(vorher.voll, false);
      // Escape outside fullscreen closes the window, as "Zurück" does; "Start" shows it as it was.
      await taste(seite, "Escape");
      await rahmen(seite);
      assert.equal((await zustand(seite)).offen, false);
      await seite.click("#Panel2");
      await rahmen(seite);
      assert.deepEqual(await zustand(seite), vorher);

      for (const raus of [F.F11, "Escape"]) {
        await taste(seite, F.F11);
        await aufDemSchirm(seite, breite, hoehe, skala);
        if (BILDER) await seite.screenshot({ path: join(BILDER, `web-${ENGINE}-vollbild-${skala * 100}.png`) });
        // The panel stays usable: a check box by the mouse, a scroll bar by its keys.
        const netz = await seite.evaluate(() => window.kwiek.modul._kw_bedienung(0));
        await seite.click("#CheckBox1");
        assert.equal(await seite.evaluate(() => window.kwiek.modul._kw_bedienung(0)), 1 - netz);
        assert.equal((await zustand(seite)).voll, true);
        await taste(seite, raus);
        await imFenster(seite);
      }
      await nachlesen();
      assert.deepEqual(fehler, []);
    });
}

// The canvas's size in device pixels (its pixels are held against the picture
// within the page: a picture of 200 % as text is megabytes, more than
// WebKitGTK's driver reliably hands back).
const leinwandpixel = (s) =>
  s.evaluate(() => {
    const c = document.getElementById("PaintBox1");
    return { breite: c.width, hoehe: c.height };
  });
// The page's downloads caught as it hands them to the browser: the file's name and its picture.
const downloadsFangen = (s) =>
  s.evaluate(() => {
    window.__kwiek_download = [];
    // the canvas's pixels at the moment the page takes its picture
    window.__kwiek_gezeigt = [];
    const toBlob = HTMLCanvasElement.prototype.toBlob;
    HTMLCanvasElement.prototype.toBlob = function (...a) {
      window.__kwiek_gezeigt.push(this.getContext("2d").getImageData(0, 0, this.width, this.height));
      return toBlob.apply(this, a);
    };
    const url = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const a = url.call(URL, blob);
      window.__kwiek_download.push({ blob, a });
      return a;
    };
    // what goes to the clipboard, as the page hands it over
    if (window.ClipboardItem) {
      const Item = window.ClipboardItem;
      window.ClipboardItem = class extends Item {
        constructor(daten, ...rest) {
          super(daten, ...rest);
          window.__kwiek_kopie = daten["image/png"];
        }
      };
    }
    const klick = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      const d = window.__kwiek_download.find((d) => d.a === this.href);
      if (d) d.name = this.download;
      return klick.call(this);
    };
  });
const download = (s, kopie = false) =>
  s.evaluate(async (kopie) => {
    const d = kopie ? { blob: await window.__kwiek_kopie, name: null } : window.__kwiek_download.shift();
    if (!d) return null;
    const bild = await createImageBitmap(d.blob);
    const c = new OffscreenCanvas(bild.width, bild.height).getContext("2d");
    c.drawImage(bild, 0, 0);
    const p = c.getImageData(0, 0, bild.width, bild.height).data;
    const g = window.__kwiek_gezeigt.shift();
    const gleich = g.width === bild.width && g.height === bild.height && g.data.every((v, i) => v === p[i]);
    return { name: d.name, art: d.blob.type, breite: bild.width, hoehe: bild.height, gleich, gezeigt: [g.width, g.height] };
  }, kopie);
const menue = (s) =>
  s.evaluate(() => {
    const m = document.getElementById("bildmenue");
    return { offen: !m.hidden, eintraege: [...m.querySelectorAll("[role=menuitem]")].map((e) => e.textContent), fokus: document.activeElement?.textContent ?? null, liste: document.activeElement?.id };
  });

for (const skala of [1, 2]) {
  test(`${ENGINE}: the plot's context menu, and its picture saved and copied at ${skala * 100} %`, async (t) => {
    const { browser, ende } = await starten({ breite: 1024, hoehe: 700, skala });
    t.after(ende);
    const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
    const ordner = mkdtempSync(join(tmpdir(), "kwiek-download-"));
    t.after(() => rmSync(ordner, { recursive: true, force: true }));
    if (ENGINE === "chromium") {
      const cdp = await seite.createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: ordner });
      // for the test to read the clipboard back (writing a picture needs no permission)
      await cdp.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
    }
    await seite.click("#Panel2");
    await bis(seite, (z) => z.plot[2] > 0, "the simulation window");
    await seite.click("#CheckBox1"); // the grid as well
    await seite.click("#Panel2s"); // "Stop": the picture stands
    await rahmen(seite);
    await downloadsFangen(seite);
    const soll = await leinwandpixel(seite);
    assert.deepEqual([soll.breite, soll.hoehe], [615 * skala, 585 * skala], JSON.stringify(await zustand(seite)));

    // the right button over the plot
    const [x, y] = await seite.evaluate(() => {
      const r = document.getElementById("PaintBox1").getBoundingClientRect();
      return [r.left + 40, r.top + 50];
    });
    if (ENGINE === "webkit") await seite.aktionen([{ type: "pointer", id: "maus", parameters: { pointerType: "mouse" },
      actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }, { type: "pointerDown", button: 2 }, { type: "pointerUp", button: 2 }] }]);
    else await seite.mouse.click(x, y, { button: "right" });
    let m = await menue(seite);
    assert.deepEqual(m.eintraege, ["Bild kopieren", "Bild speichern…"]);
    assert.equal(m.offen, true);
    assert.equal(m.fokus, "Bild kopieren");
    await taste(seite, "ArrowDown");
    assert.equal((await menue(seite)).fokus, "Bild speichern…");
    await taste(seite, "Escape");
    m = await menue(seite);
    assert.equal(m.offen, false);
    assert.equal((await zustand(seite)).voll, false);

    // Shift+F10 from a check box, and its second entry by Return
    await seite.focus("#schwarmbox");
    await taste(seite, F.F10, ["Shift"]);
    m = await menue(seite);
    assert.equal(m.offen, true);
    assert.equal(m.fokus, "Bild kopieren");
    await taste(seite, "ArrowDown");
    await taste(seite, "Enter");
    assert.equal((await menue(seite)).offen, false);
    assert.equal(await seite.evaluate(() => document.activeElement.id), "schwarmbox"); // the focus back
    // the Menu key (neither WebDriver nor puppeteer's BiDi keyboard has a name for it:
    // WebKitGTK and Firefox are shown the menu by Shift+F10 and the mouse)
    if (ENGINE === "chromium") {
      await seite.focus("#CheckBox1");
      await taste(seite, "ContextMenu");
      assert.equal((await menue(seite)).offen, true, "the Menu key");
      await taste(seite, "Escape");
      assert.equal((await menue(seite)).offen, false);
      assert.equal(await seite.evaluate(() => document.activeElement.id), "CheckBox1");
    }
    // Compared with the canvas as it was shown when the page took the picture: where
    // the browser shows its downloads in the page's window (WebKitGTK's MiniBrowser),
    // the page has less room after the first, and the picture is laid out anew.
    const gespeichert = async (was) => {
      // A PNG of 200 % takes the browser a while to make, on a busy machine seconds.
      const d = await bisGilt(() => download(seite), (d) => d, 30000);
      assert.ok(d, `${was}: a download`);
      assert.equal(d.name, "kwiekreigen.png");
      assert.equal(d.art, "image/png");
      assert.deepEqual([d.breite, d.hoehe], d.gezeigt);
      if (ENGINE !== "webkit") assert.deepEqual(d.gezeigt, [soll.breite, soll.hoehe]);
      assert.ok(d.gleich, `${was}: the canvas's pixels`);
    };
    await gespeichert("the menu's entry");
    // Ctrl+S
    await taste(seite, "KeyS", ["Control"]);
    await gespeichert("Ctrl+S");
    if (ENGINE === "chromium") {
      // The browser wrote the download, the picture's PNG, into its folder (the second
      // one of a page the browser holds back, as it asks a person before it lets a
      // page download several files).
      const namen = await bisGilt(() => readdirSync(ordner), (n) => n.includes("kwiekreigen.png"), 30000);
      assert.ok(namen.includes("kwiekreigen.png"), namen.join(" "));
      assert.deepEqual([...readFileSync(join(ordner, "kwiekreigen.png")).subarray(1, 4)], [0x50, 0x4e, 0x47]);
    }

    // Ctrl+C: onto the clipboard where the browser lets the page write a picture, else the message says why.
    await taste(seite, "KeyC", ["Control"]);
    let meldung = "";
    for (let i = 0; i < 40; ++i) {
      meldung = await seite.evaluate(() => (document.getElementById("meldung").hidden ? "" : document.getElementById("meldung_text").textContent));
      if (meldung) break;
      await warte(50);
    }
    const lesen = () => seite.evaluate(async () => {
      try {
        for (const item of await navigator.clipboard.read())
          if (item.types.includes("image/png")) {
            const bild = await createImageBitmap(await item.getType("image/png"));
            return [bild.width, bild.height];
          }
        return "no picture on the clipboard";
      } catch (e) {
        return String(e);
      }
    });
    // Written once the browser has made the PNG: on a busy machine seconds after the key.
    const kopiert = await bisGilt(lesen, (k) => ENGINE !== "chromium" || !!meldung || Array.isArray(k), 30000);
    if (meldung) {
      assert.match(meldung, /^Das Bild konnte nicht kopiert werden: ./);
      t.diagnostic(`${ENGINE} lets the page write no picture to the clipboard: "${meldung}"`);
      await seite.click("#meldung_ok");
    } else {
      const k = await download(seite, true);
      assert.deepEqual([k.art, k.breite, k.hoehe], ["image/png", ...k.gezeigt]);
      assert.ok(k.gleich, "the canvas's pixels to the clipboard");
      // Read back where the test may read the clipboard (Chromium, by its permission).
      if (ENGINE === "chromium") assert.deepEqual(kopiert, k.gezeigt, "the picture on the clipboard");
      else t.diagnostic(`${ENGINE}: the clipboard read back: ${JSON.stringify(kopiert)}`);
    }
    // The swarm is where it stood, and the window as it was.
    assert.equal((await zustand(seite)).voll, false);
    await nachlesen();
    assert.deepEqual(fehler, []);
  });
}
