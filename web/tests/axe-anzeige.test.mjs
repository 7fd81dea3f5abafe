// What a machine can check of the page's look for people who see it differently,
// beyond axe's rules: reflow at 320 CSS px, target sizes, text spacing (in every
// engine); the title bars' contrast, more contrast and forced colours (as Windows'
// contrast themes set them), and a focus that nothing hides (in Chromium).
//   node --test web/tests/axe-anzeige.test.mjs
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, ENGINE } from "./browser.mjs";
import { schmal, fensterBreite, fensterHoehe, erzwungeneFarben, kontrast } from "./axe-hilfe.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const SEITE = process.env.KWIEK_SEITE || join(resolve(hier, "../.."), "build-web/kwiekreigen-pruef.html");
const nurChromium = ENGINE !== "chromium" && "emulated or measured in Chromium alone";
const bild = (seite) => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
async function alt(seite, buchstabe) {
  await seite.keyboard.down("Alt");
  await seite.keyboard.press("Key" + buchstabe);
  await seite.keyboard.up("Alt");
}
const KONTROLLEN = ["#CheckBox1", "#schwarmbox", "#v_scroll", "#s_scroll", "#interaktion", "#dt_scroll", "#reflexionsbox",
  "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden", "#vollbild", "#schliessen"];

async function oeffnenBei(t, breite, hoehe) {
  const { browser, ende } = await starten({ breite: fensterBreite(breite), hoehe: fensterHoehe(hoehe, breite) });
  t.after(ende);
  const o = await oeffnen(browser, SEITE);
  await schmal(browser, o.seite, breite);
  return o;
}

// 1.4.10: at 320 CSS px the title page does not scroll sideways, the title's letters
// lying inside it as the picture does; at the designed size the title is as designed.
test(`${ENGINE}: reflow at 320 CSS px`, async (t) => {
  const { seite, fehler, nachlesen } = await oeffnenBei(t, 320, 640);
  const titel = await seite.evaluate(() => {
    const t = document.getElementById("titel");
    const text = (id) => { const r = document.createRange(); r.selectNodeContents(document.getElementById(id)); const q = r.getBoundingClientRect(); return [q.left, q.right]; };
    return { innen: innerWidth, breit: t.scrollWidth, sicht: t.clientWidth, label1: text("Label1"), label2: text("Label2"),
      bild: document.getElementById("Image1").getBoundingClientRect().width };
  });
  // WebKitGTK's zoom leaves a viewport of a fraction of a pixel over the whole.
  const spiel = ENGINE === "webkit" ? 1 : 0;
  assert.ok(titel.breit <= titel.sicht + spiel, `the title page scrolls sideways: ${titel.breit} in ${titel.sicht}`);
  for (const l of [titel.label1, titel.label2]) assert.ok(l[0] >= 0 && l[1] <= titel.innen, `a title's letters at ${l} in ${titel.innen}`);
  assert.ok(titel.label1[1] - titel.label1[0] > 0.8 * titel.innen, `the title shrank further than it needs: ${titel.label1}`);
  assert.ok(Math.abs(titel.bild - titel.sicht) <= 1, `the picture is ${titel.bild} wide`);
  // The simulation window: the panel's controls within the width, so that it needs no
  // second scroll direction (the plot's two dimensions are the picture's own).
  await seite.keyboard.press("Enter");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  const rechts = await seite.evaluate((sels) => {
    const innen = document.getElementById("innen");
    const grenze = innen.getBoundingClientRect().left + innen.clientWidth;
    return sels.filter((s) => { const e = document.querySelector(s); return !e.hidden && e.getBoundingClientRect().right > grenze + 0.5; });
  }, KONTROLLEN);
  assert.deepEqual(rechts, [], "controls beyond the window's width");
  await nachlesen();
  assert.deepEqual(fehler, []);
});

test(`${ENGINE}: the title at the designed size keeps its designed letters`, async (t) => {
  const { seite } = await oeffnenBei(t, 1024, 700);
  assert.deepEqual(await seite.$eval("#Label1", (e) => { const s = getComputedStyle(e); return [s.fontSize, s.lineHeight, s.maxWidth]; }), ["64px", "73px", "none"]);
});

// 2.5.8: each target at least 24 x 24 CSS px, or a circle of 24 px round its centre
// meets no other target and no other such circle. A scroll bar's arrow is judged
// within its bar: its circle may reach into its own bar's track, which steps the same
// way, but no other control.
test(`${ENGINE}: target sizes of the simulation window`, async (t) => {
  const { seite } = await oeffnenBei(t, 1280, 900);
  await seite.keyboard.press("Enter");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  const { ziele, pfeile } = await seite.evaluate(() => {
    const r = (e) => { const q = e.getBoundingClientRect(); return { x: q.left, y: q.top, b: q.width, h: q.height }; };
    const ziele = [...document.querySelectorAll("#Kwiekform .box, #Kwiekform .schieber, #Kwiekform .tafel, #Kwiekform .leistenknopf")]
      .filter((e) => !e.hidden && e.getBoundingClientRect().width > 0)
      .map((e) => ({ name: e.id || e.querySelector("input").id, ...r(e) }));
    const pfeile = [...document.querySelectorAll("#Kwiekform .schieber .pfeil")].map((e) => ({ name: e.parentElement.querySelector("input").id + " " + e.className, bar: e.parentElement.querySelector("input").id, ...r(e) }));
    return { ziele, pfeile };
  });
  assert.ok(ziele.length >= 14 && pfeile.length === 6, `${ziele.length} targets, ${pfeile.length} arrows`);
  const mitte = (z) => [z.x + z.b / 2, z.y + z.h / 2];
  const klein = (z) => z.b < 24 || z.h < 24;
  const kreisTrifft = (z, o) => { // the circle of 12 px round z's centre and the rectangle o
    const [cx, cy] = mitte(z);
    const dx = Math.max(o.x - cx, 0, cx - (o.x + o.b)), dy = Math.max(o.y - cy, 0, cy - (o.y + o.h));
    return dx * dx + dy * dy < 12 * 12 - 1e-6;
  };
  const kreiseTreffen = (a, b) => Math.hypot(mitte(a)[0] - mitte(b)[0], mitte(a)[1] - mitte(b)[1]) < 24 - 1e-6;
  const zuNah = [];
  for (const z of ziele.filter(klein))
    for (const o of ziele)
      if (o !== z && (kreisTrifft(z, o) || (klein(o) && kreiseTreffen(z, o)))) zuNah.push(`${z.name} ${z.b.toFixed(0)}x${z.h.toFixed(0)} near ${o.name}`);
  for (const p of pfeile)
    for (const o of ziele) if (o.name !== p.bar && kreisTrifft(p, o)) zuNah.push(`${p.name} near ${o.name}`);
  assert.deepEqual(zuNah, []);
});

// 1.4.12: the spacing a reader may set (line height 1.5, letters 0.12 em, words
// 0.16 em, paragraphs 2 em apart): every caption still whole, inside its own
// control's room, and over no other control or caption.
test(`${ENGINE}: text spacing`, async (t) => {
  const { seite } = await oeffnenBei(t, 1280, 900);
  await seite.keyboard.press("Enter");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  const probleme = await seite.evaluate(() => {
    const stil = document.createElement("style");
    stil.textContent = "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }";
    document.head.append(stil); // the test's own style, put in by the driver
    const texte = [...document.querySelectorAll("#Kwiekform .tafel > span, #Kwiekform .box span, #Kwiekform .beschriftung, #kwiekform_titel")].map((e) => {
      const r = document.createRange();
      r.selectNodeContents(e);
      const q = r.getBoundingClientRect();
      const raum = (e.closest(".tafel, .box, #titelleiste, .beschriftung") || e).getBoundingClientRect();
      return { e, name: e.id || e.textContent, q, raum };
    });
    const steuer = [...document.querySelectorAll("#Kwiekform .schieber, #Kwiekform .tafel, #Kwiekform .box, #Kwiekform .leistenknopf")];
    const schneiden = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const p = [];
    const panel = document.getElementById("Panel1s").getBoundingClientRect();
    for (const t of texte) {
      // The line may grow beyond a label's fixed height: it must stay clear of the others.
      if (t.e.id !== "kwiekform_titel" && (t.q.right > panel.right + 0.5 || t.q.left < panel.left - 0.5)) p.push(`${t.name}: beyond the panel`);
      if (t.e.closest(".tafel") && (t.q.left < t.raum.left || t.q.right > t.raum.right)) p.push(`${t.name}: wider than its panel`);
      if (t.e.id === "kwiekform_titel" && t.e.scrollWidth > t.e.clientWidth) p.push("the window's title is cut");
      for (const o of texte) if (o !== t && schneiden(t.q, o.q)) p.push(`${t.name} over ${o.name}`);
      for (const s of steuer) if (!s.contains(t.e) && schneiden(t.q, s.getBoundingClientRect())) p.push(`${t.name} over ${s.id || s.textContent}`);
    }
    stil.remove();
    return [...new Set(p)];
  });
  assert.deepEqual(probleme, []);
});

// The title bars: white on their blue at 4.5 : 1 or more, their symbols too; with more
// contrast asked for (emulated in Chromium), 7 : 1, and the check boxes' and scroll
// bars' frames at 3 : 1 against the panel.
test(`${ENGINE}: the title bars' contrast${ENGINE === "chromium" ? ", and more contrast" : ""}`, async (t) => {
  const { seite } = await oeffnenBei(t, 1280, 900);
  await seite.keyboard.press("Enter");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  await seite.evaluate(() => window.kwiek.meldung.zeigen("Timer1Timer: ABC"));
  const farben = () => seite.evaluate(() => {
    const st = (s) => getComputedStyle(document.querySelector(s));
    return {
      leiste: ["#kwiekform_titel", "#vollbild", "#schliessen"].map((s) => [s, st(s).color, st("#titelleiste").backgroundColor]),
      meldung: [["#meldung_titel", st("#meldung_titel").color, st("#meldung_titel").backgroundColor]],
      rahmen: [["#CheckBox1", st("#CheckBox1").borderTopColor, st("#Kwiekform").backgroundColor],
        ["#s_scroll ~ .daumen", st("#s_scroll ~ .daumen").borderTopColor, st(".schieber:has(#s_scroll)").backgroundColor],
        ["#s_scroll ~ .pfeil", st("#s_scroll ~ .pfeil").borderTopColor, st(".schieber:has(#s_scroll)").backgroundColor]],
    };
  });
  const normal = await farben();
  for (const [s, vorne, hinten] of [...normal.leiste, ...normal.meldung])
    assert.ok(kontrast(vorne, hinten) >= 4.5, `${s}: ${vorne} on ${hinten}, ${kontrast(vorne, hinten).toFixed(2)} : 1`);
  if (ENGINE !== "chromium") return; // more contrast is emulated in Chromium alone
  const cdp = await seite.createCDPSession();
  await cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-contrast", value: "more" }] });
  await bild(seite);
  const mehr = await farben();
  for (const [s, vorne, hinten] of [...mehr.leiste, ...mehr.meldung])
    assert.ok(kontrast(vorne, hinten) >= 7, `more contrast, ${s}: ${kontrast(vorne, hinten).toFixed(2)} : 1`);
  for (const [s, vorne, hinten] of mehr.rahmen)
    assert.ok(kontrast(vorne, hinten) >= 3, `more contrast, ${s}'s frame: ${vorne} on ${hinten}, ${kontrast(vorne, hinten).toFixed(2)} : 1`);
  await seite.keyboard.press("Escape");
});

// Forced colours: every control shows, the focus mark is unlike every other frame,
// the default button is told apart, and the plot keeps its designed pixels.
test(`${ENGINE}: forced colours`, { skip: nurChromium }, async (t) => {
  const { seite, fehler, nachlesen } = await oeffnenBei(t, 1280, 900);
  // The frames every control of a window shows: each visible edge and outline, by colour, style and width.
  const rahmen = (sels) => seite.evaluate((sels) => sels.map((s) => {
    const e = document.querySelector(s), el = e.matches("[type=checkbox]") ? e.nextElementSibling : e; // a check box's mark is on its caption
    const st = getComputedStyle(el), kanten = [];
    for (const seite of ["Top", "Right", "Bottom", "Left"])
      if (parseFloat(st[`border${seite}Width`]) > 0 && st[`border${seite}Style`] !== "none") kanten.push([st[`border${seite}Color`], st[`border${seite}Style`], st[`border${seite}Width`]].join(" "));
    if (st.outlineStyle !== "none" && parseFloat(st.outlineWidth) > 0) kanten.push(["outline", st.outlineColor, st.outlineStyle, st.outlineWidth].join(" "));
    // a panel's mark is its inner bevel's outline
    const innen = getComputedStyle(el, "::after");
    if (el.matches(".tafel") && innen.outlineStyle !== "none" && parseFloat(innen.outlineWidth) > 0)
      kanten.push(["outline", innen.outlineColor, innen.outlineStyle, innen.outlineWidth].join(" "));
    return { s, kanten: [...new Set(kanten)] };
  }), sels);
  const grund = await seite.evaluate(() => { const d = document.createElement("div"); d.style.color = "Canvas"; document.body.append(d); const c = getComputedStyle(d).color; d.remove(); return c; });
  // What a frame in the Canvas colour draws is nothing: no frame to see.
  const sichtbar = (k) => !k.startsWith(grund) && !k.startsWith("rgba(0, 0, 0, 0)") && !k.startsWith("outline " + grund);
  const markeVon = async (sel, vorher) => {
    const mit = (await rahmen([sel]))[0].kanten.filter(sichtbar);
    return mit.filter((k) => !vorher.includes(k));
  };

  await erzwungeneFarben(seite);
  // The title page: Start, the default button, framed unlike Ende; the focus mark unlike both.
  const [start, ende_] = await rahmen(["#Panel2", "#Panel1"]);
  assert.ok(start.kanten.some(sichtbar) && ende_.kanten.some(sichtbar), JSON.stringify([start, ende_]));
  assert.notDeepEqual(start.kanten, ende_.kanten, "the default button looks as the other");
  for (const sel of ["#Panel2", "#Panel1"]) {
    await seite.focus(sel);
    await seite.keyboard.press("Shift"); // the keyboard in use: the mark shows
    const vorher = (await rahmen([sel]))[0].kanten; // (the focus is on it already: measured against the other)
    const anderer = (await rahmen([sel === "#Panel2" ? "#Panel1" : "#Panel2"]))[0].kanten.filter(sichtbar);
    const eigene = vorher.filter(sichtbar).filter((k) => k.startsWith("outline"));
    assert.ok(eigene.length === 1, `${sel}'s focus mark: ${vorher}`);
    assert.ok(!anderer.some((k) => k.slice(8) === eigene[0].slice(8) || k.startsWith(eigene[0].split(" ").slice(1, 4).join(" "))), `${sel}: ${eigene} beside ${anderer}`);
  }

  // What may change the plot from here on (a plot resized or shown anew while "Stop" is
  // down holds its background alone): told when its pixels are not what they should be.
  await seite.evaluate(() => {
    const spur = (window.__plotspur = []), t0 = performance.now(), l = document.getElementById("PaintBox1");
    const jetzt = () => (performance.now() - t0).toFixed(0) + " ms";
    addEventListener("resize", () => spur.push(`${jetzt()}: window ${innerWidth} x ${innerHeight} at ${devicePixelRatio}`));
    new MutationObserver((ms) => ms.forEach((m) => spur.push(`${jetzt()}: canvas ${m.attributeName} ${l.getAttribute(m.attributeName)}`)))
      .observe(l, { attributes: true, attributeFilter: ["width", "height"] });
    // and what the page hands the core that may redraw the plot: a window shown, a size, a
    // control pressed or set, a key (with the control it went to)
    const M = window.kwiek.modul;
    for (const f of ["_kw_zeigen", "_kw_groesse", "_kw_druecken", "_kw_stellen", "_kw_taste"]) {
      const alt = M[f];
      M[f] = (...a) => (spur.push(`${jetzt()}: ${f.slice(4)}(${a.slice(0, 4).join(", ")})`), alt(...a));
    }
  });
  // The simulation window: each control in turn takes the focus by the keyboard;
  // its mark is a frame no control without the focus shows.
  await seite.click("#Panel2");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  // Start leaves the plot its background alone until the first tick draws the swarm: that
  // picture on the canvas first, else Stop would hold a plot without a bird. Its light
  // background with dark arrows on it, not the canvas's own black before any picture (which
  // has dark pixels enough: on a busy machine Stop then came before the first tick).
  await seite.waitForFunction(() => {
    const l = document.getElementById("PaintBox1"), d = l.getContext("2d").getImageData(0, 0, l.width, l.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) n += d[i] < 128 ? 1 : 0;
    return n > 200 && n < d.length / 8;
  }, { timeout: 10000 });
  await alt(seite, "S"); // stopped, so that the plot holds still for its pixels
  // Stop pressed shows as pressed, its caption readable on it, and not in the focus mark's colour.
  const stop = await seite.$eval("#Panel2s", (e) => { const st = getComputedStyle(e); return [e.getAttribute("aria-pressed"), st.color, st.backgroundColor]; });
  const losgelassen = await seite.$eval("#Beenden", (e) => getComputedStyle(e).backgroundColor);
  assert.equal(stop[0], "true");
  assert.ok(kontrast(stop[1], stop[2]) >= 4.5, `Stop pressed: ${stop[1]} on ${stop[2]}`);
  assert.notEqual(stop[2], losgelassen, "Stop pressed looks as a panel not pressed");
  const hervor = await seite.evaluate(() => { const d = document.createElement("div"); d.style.color = "Highlight"; document.body.append(d); const c = getComputedStyle(d).color; d.remove(); return c; });
  assert.notEqual(stop[2], hervor, "Stop pressed takes the focus mark's colour");
  const zuFokus = ["#CheckBox1", "#schwarmbox", "#v_scroll", "#s_scroll", "#interaktion", "#dt_scroll", "#reflexionsbox",
    "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden"];
  await seite.evaluate(() => document.activeElement.blur()); // no control has the focus: the frames without it
  const ohne = await rahmen(KONTROLLEN);
  // No check box's caption shows a frame without the focus.
  for (const r of ohne.filter((r) => /CheckBox1|schwarmbox|interaktion|reflexionsbox/.test(r.s)))
    assert.deepEqual(r.kanten.filter(sichtbar), [], `${r.s}'s caption shows a frame without the focus`);
  const andere = new Set(ohne.flatMap((r) => r.kanten.filter(sichtbar)));
  await seite.focus("#CheckBox1");
  for (const sel of zuFokus) {
    if (sel !== "#CheckBox1") await seite.keyboard.press("Tab");
    assert.equal(await seite.evaluate(() => "#" + document.activeElement.id), sel);
    const marke = await markeVon(sel, (ohne.find((r) => r.s === sel) || { kanten: [] }).kanten);
    assert.ok(marke.length > 0, `${sel} shows no focus mark`);
    for (const k of marke) {
      const farbeStil = k.replace(/^outline /, "").split(" ").slice(0, -1).join(" ");
      assert.ok(![...andere].some((a) => a.replace(/^outline /, "").startsWith(farbeStil)), `${sel}'s mark ${k} is also a frame elsewhere: ${[...andere]}`);
    }
  }
  // Every control shows against the window: it or each of its parts (a scroll bar's
  // arrows and thumb) has a frame or a face unlike the window's.
  const gesehen = await seite.evaluate((sels, grund) => sels.filter((s) => {
    const zeigt = (e) => {
      const st = getComputedStyle(e);
      return (st.borderTopColor !== grund && parseFloat(st.borderTopWidth) > 0 && st.borderTopStyle !== "none") ||
        (st.backgroundColor !== grund && st.backgroundColor !== "rgba(0, 0, 0, 0)");
    };
    const e = document.querySelector(s), teile = [...(e.closest(".schieber") ?? e).querySelectorAll(".pfeil, .daumen")];
    return !(teile.length ? teile.every(zeigt) : zeigt(e));
  }), KONTROLLEN, grund);
  assert.deepEqual(gesehen, [], "controls that do not show under forced colours");
  // The scroll bars' arrows stay triangles: one edge of the arrow drawn, the others not.
  const pfeil = await seite.$eval("#s_scroll ~ .rechts", (e) => { const st = getComputedStyle(e, "::before"); return [st.borderLeftColor, st.borderTopColor, st.forcedColorAdjust]; });
  assert.equal(pfeil[1], "rgba(0, 0, 0, 0)", JSON.stringify(pfeil));
  assert.notEqual(pfeil[0], "rgba(0, 0, 0, 0)");
  // The plot on the screen, its pixels as the screen shows them, the same under forced
  // colours as without; and the canvas holds the core's picture with its dark arrows and dots.
  const aufSchirm = async () => {
    // Its edge a pixel in: the window stands centred, perhaps at half a pixel, and there
    // the screen blends the plot's outer rows with the window's frame beside them.
    const r = await seite.$eval("#PaintBox1", (e) => { const q = e.getBoundingClientRect(); return { x: Math.ceil(q.x) + 1, y: Math.ceil(q.y) + 1, width: Math.floor(q.width) - 3, height: Math.floor(q.height) - 3 }; });
    // Within the window as it is: a capture beyond it lays the page out for a
    // larger one for a moment, and a plot resized while "Stop" is down holds its
    // background alone until the next tick, as at Start.
    return (await seite.screenshot({ clip: r, encoding: "base64", captureBeyondViewport: false }));
  };
  await bild(seite);
  const erzwungen = await aufSchirm();
  const dunkel = await seite.evaluate(() => {
    const l = document.getElementById("PaintBox1"), d = l.getContext("2d").getImageData(0, 0, l.width, l.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) n += d[i] < 128 ? 1 : 0;
    return n;
  });
  assert.ok(dunkel > 200, `${dunkel} dark pixels in the plot; since Start: ${await seite.evaluate(() => window.__plotspur.join("; "))}`);
  await erzwungeneFarben(seite, false);
  const ohneFarben = await aufSchirm();
  const unterschied = await seite.evaluate(async (a, b) => {
    const lesen = async (png) => {
      const i = new Image();
      i.src = "data:image/png;base64," + png;
      await i.decode();
      const c = new OffscreenCanvas(i.width, i.height).getContext("2d");
      c.drawImage(i, 0, 0);
      return { b: i.width, d: c.getImageData(0, 0, i.width, i.height).data };
    };
    const [x, y] = [await lesen(a), await lesen(b)];
    if (x.d.length !== y.d.length) return "sizes " + x.d.length + " " + y.d.length;
    const orte = [];
    for (let i = 0; i < x.d.length; i += 4)
      if (x.d[i] !== y.d[i] || x.d[i + 1] !== y.d[i + 1] || x.d[i + 2] !== y.d[i + 2]) orte.push([(i / 4) % x.b, Math.floor(i / 4 / x.b), [...x.d.slice(i, i + 3)].join("/"), [...y.d.slice(i, i + 3)].join("/")].join(" "));
    return orte.length ? `${orte.length} pixels, first ${orte.slice(0, 4).join("; ")}` : "";
  }, erzwungen, ohneFarben);
  assert.equal(unterschied, "", "the plot on the screen differs under forced colours");
  await nachlesen();
  assert.deepEqual(fehler, []);
});

// 2.4.11: a control the keyboard brings the focus to is not hidden: in a window too
// small for the simulation window, whose part under the title bar scrolls, each
// control in Tab's order is seen whole and is the topmost at its centre (Firefox by
// itself left Reflexion at the lower edge 4 of its 17 px seen; the page scrolls it in).
test(`${ENGINE}: the focus is not hidden under the title bar or a scroll bar`, async (t) => {
  const { seite } = await oeffnenBei(t, 460, 300); // (WebKitGTK's window is 447 px at the least)
  await seite.keyboard.press("Enter");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  await seite.keyboard.press("Shift");
  const gesehen = [];
  for (let i = 0; i < 7; ++i) {
    if (i) await seite.keyboard.press("Tab");
    await bild(seite);
    gesehen.push(await seite.evaluate(() => {
      // a check box with its caption round it, a scroll bar's input with its bar
      const e = document.activeElement, feld = e.closest(".box, .schieber") ?? e, r = feld.getBoundingClientRect();
      const innen = document.getElementById("innen"), q = innen.getBoundingClientRect();
      const sicht = { l: q.left, t: q.top, r: q.left + innen.clientWidth, b: q.top + innen.clientHeight };
      // How much of it is seen: not hidden is all that 2.4.11 asks; all of it is what this page gives.
      const b = Math.max(0, Math.min(r.right, sicht.r) - Math.max(r.left, sicht.l)), h = Math.max(0, Math.min(r.bottom, sicht.b) - Math.max(r.top, sicht.t));
      const drin = b >= r.width - 0.5 && h >= r.height - 0.5;
      const oben = feld.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
      return [e.id, drin, oben, innen.scrollHeight > innen.clientHeight || innen.scrollWidth > innen.clientWidth];
    }));
  }
  assert.ok(gesehen.some((g) => g[3]), "the window did not scroll at this size: no test of a hidden focus");
  assert.deepEqual(gesehen.filter((g) => !g[1] || !g[2]), [], JSON.stringify(gesehen));
});
