#include "platform/simulator/Page.h"

namespace simulator {

const std::string& simulatorPage() {
  static const std::string page = R"PAGE(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Duduv Stocks — device simulator</title>
<meta http-equiv="Content-Security-Policy"
      content="default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src blob: data:; connect-src 'self'">
<style>
  body { margin: 0; font: 14px system-ui, sans-serif; background: #e9eaee; color: #1c1c1e; display: flex;
         gap: 32px; padding: 24px; align-items: flex-start; }
  #device { background: #111; border-radius: 54px; padding: 18px; box-shadow: 0 10px 40px rgba(0,0,0,.35);
            position: relative; }
  #screen { display: block; border-radius: 38px; background: #fff; touch-action: none; cursor: pointer;
            outline: none; }
  #notch { position: absolute; left: 50%; top: 18px; width: 150px; height: 26px; margin-left: -75px;
           background: #111; border-radius: 0 0 18px 18px; pointer-events: none; }
  #panel { background: #fff; border-radius: 12px; padding: 16px 20px; width: 280px;
           box-shadow: 0 2px 10px rgba(0,0,0,.12); }
  #panel h1 { font-size: 17px; margin: 0 0 4px; }
  #panel h2 { font-size: 12px; text-transform: uppercase; color: #6c6c70; margin: 16px 0 6px; letter-spacing: .04em; }
  #panel button { margin: 2px 4px 2px 0; padding: 5px 10px; border-radius: 7px; border: 1px solid #c7c7cc;
                  background: #f2f2f7; font: inherit; cursor: pointer; }
  #panel label { display: block; margin: 4px 0; }
  #panel select, #panel input[type=number] { font: inherit; }
  #status { color: #6c6c70; font-size: 12px; margin-top: 12px; }
  #prompt { display: none; background: #fff4d6; border-radius: 8px; padding: 8px; margin-top: 6px; }
</style>
</head>
<body>
<div id="device"><canvas id="screen" tabindex="0" width="750" height="1624"></canvas><div id="notch"></div></div>
<div id="panel">
  <h1>Device</h1>
  <div>Click the screen to tap, drag to swipe, type with the keyboard, scroll with the wheel.</div>
  <h2>Display</h2>
  <label>Scale <select id="scale"><option value="1">1×</option><option value="2" selected>2×</option>
    <option value="3">3×</option></select></label>
  <label><input type="checkbox" id="dark"> Dark mode</label>
  <label>Text size <select id="textSize">
    <option value="extraSmall">XS</option><option value="small">S</option><option value="medium">M</option>
    <option value="large" selected>L (default)</option><option value="extraLarge">XL</option>
    <option value="extraExtraLarge">XXL</option><option value="extraExtraExtraLarge">XXXL</option>
    <option value="accessibilityMedium">Accessibility M</option>
    <option value="accessibilityExtraExtraExtraLarge">Accessibility XXXL</option></select></label>
  <h2>App</h2>
  <button data-action="background">Send to background</button><button data-action="foreground">Bring to foreground</button>
  <button data-action="terminate">Terminate</button><button data-action="shake">Shake</button>
  <h2>Network</h2>
  <label><input type="checkbox" id="network" checked> Network reachable</label>
  <h2>Biometrics</h2>
  <label>Answer <select id="biometric"><option value="notEnrolled" selected>Not enrolled</option><option value="ask">Ask me</option>
    <option value="succeed">Succeed</option><option value="fail">Fail</option><option value="cancel">Cancel</option>
  </select></label>
  <div id="prompt"><div id="promptReason"></div>
    <button data-answer="succeed">Succeed</button><button data-answer="fail">Fail</button>
    <button data-answer="cancel">Cancel</button></div>
  <h2>Clock</h2>
  <label>Advance the app's clock by <input type="number" id="seconds" value="60" min="1" style="width:70px"> s
    <button id="advance">Advance</button></label>
  <div id="status">Connecting…</div>
</div>
<script>
"use strict";
const token = new URLSearchParams(location.search).get("token") || "";
const canvas = document.getElementById("screen");
const ctx = canvas.getContext("2d");
const statusLine = document.getElementById("status");
let points = { width: 375, height: 812 }, scale = 2, framesDrawn = 0, socket = null;
const pendingQueries = new Map();
let nextQuery = 1;
let drawing = Promise.resolve();
let terminated = false;

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

function sizeCanvas(frameWidth, frameHeight) {
  if (canvas.width !== frameWidth || canvas.height !== frameHeight) {
    canvas.width = frameWidth; canvas.height = frameHeight;
  }
  canvas.style.width = points.width + "px";
  canvas.style.height = points.height + "px";
}

async function drawFrame(buffer) {
  const view = new DataView(buffer);
  if (view.getUint8(0) !== 0x46) return;
  const tiles = view.getUint16(2, true);
  const width = view.getUint16(8, true), height = view.getUint16(10, true);
  let offset = 12;
  const parts = [];
  for (let i = 0; i < tiles; ++i) {
    const x = view.getUint16(offset, true), y = view.getUint16(offset + 2, true);
    const w = view.getUint16(offset + 4, true), h = view.getUint16(offset + 6, true);
    const length = view.getUint32(offset + 8, true);
    offset += 12;
    parts.push({ x, y, w, h, image: createImageBitmap(new Blob([buffer.slice(offset, offset + length)], { type: "image/png" })) });
    offset += length;
  }
  const images = await Promise.all(parts.map(p => p.image));
  sizeCanvas(width, height);
  parts.forEach((p, i) => { ctx.clearRect(p.x, p.y, p.w, p.h); ctx.drawImage(images[i], p.x, p.y); });
  framesDrawn += 1;
  document.body.dataset.frames = String(framesDrawn);
}

function onText(message) {
  if (message.type === "hello") {
    points = { width: message.width, height: message.height };
    scale = message.scale;
    document.getElementById("scale").value = String(scale);
    statusLine.textContent = "Connected: " + message.width + " × " + message.height + " points at " + scale + "×";
  } else if (message.type === "prompt") {
    document.getElementById("promptReason").textContent = "Face ID: " + message.reason;
    document.getElementById("prompt").style.display = "block";
  } else if (message.type === "promptClosed") {
    document.getElementById("prompt").style.display = "none";
  } else if (message.type === "reply" && pendingQueries.has(message.id)) {
    pendingQueries.get(message.id)(message.state);
    pendingQueries.delete(message.id);
  } else if (message.type === "terminated") {
    terminated = true;
    statusLine.textContent = "The app has terminated.";
  }
}

function connect() {
  socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws?token=" + encodeURIComponent(token));
  socket.binaryType = "arraybuffer";
  socket.onmessage = (event) => {
    if (typeof event.data === "string") onText(JSON.parse(event.data));
    else { const data = event.data; drawing = drawing.then(() => drawFrame(data)); }
  };
  socket.onclose = () => { if (!terminated) statusLine.textContent = "Disconnected."; };
}

function pointIn(event) {
  const r = canvas.getBoundingClientRect();
  return { x: (event.clientX - r.left) * points.width / r.width, y: (event.clientY - r.top) * points.height / r.height };
}

canvas.addEventListener("pointerdown", (e) => { canvas.focus(); canvas.setPointerCapture(e.pointerId); send({ type: "pointer", phase: "down", ...pointIn(e) }); e.preventDefault(); });
canvas.addEventListener("pointermove", (e) => { if (e.buttons) send({ type: "pointer", phase: "move", ...pointIn(e) }); });
canvas.addEventListener("pointerup", (e) => send({ type: "pointer", phase: "up", ...pointIn(e) }));
canvas.addEventListener("pointercancel", (e) => send({ type: "pointer", phase: "cancel", ...pointIn(e) }));
canvas.addEventListener("wheel", (e) => { send({ type: "wheel", ...pointIn(e), dx: e.deltaX, dy: e.deltaY }); e.preventDefault(); }, { passive: false });
document.addEventListener("keydown", (e) => {
  if (e.target !== canvas && e.target !== document.body) return;
  const named = { Backspace: 1, Enter: 1, Tab: 1, Escape: 1 };
  if (named[e.key]) { send({ type: "key", key: e.key }); e.preventDefault(); }
  else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) { send({ type: "key", key: "text", text: e.key }); e.preventDefault(); }
});
document.querySelectorAll("[data-action]").forEach((b) => b.addEventListener("click", () => send({ type: "panel", action: b.dataset.action })));
document.querySelectorAll("[data-answer]").forEach((b) => b.addEventListener("click", () => {
  send({ type: "panel", action: "answerPrompt", value: b.dataset.answer });
  document.getElementById("prompt").style.display = "none";
}));
document.getElementById("dark").addEventListener("change", (e) => send({ type: "panel", action: "dark", on: e.target.checked }));
document.getElementById("network").addEventListener("change", (e) => send({ type: "panel", action: "network", on: e.target.checked }));
document.getElementById("textSize").addEventListener("change", (e) => send({ type: "panel", action: "textSize", value: e.target.value }));
document.getElementById("biometric").addEventListener("change", (e) => send({ type: "panel", action: "biometric", value: e.target.value }));
document.getElementById("scale").addEventListener("change", (e) => send({ type: "scale", value: Number(e.target.value) }));
document.getElementById("advance").addEventListener("click", () => send({ type: "panel", action: "advanceClock", seconds: Number(document.getElementById("seconds").value) }));

// For tests: asks the host for its state (answered only when the host allows test queries).
window.simulatorQuery = (find) => new Promise((resolve) => { const id = nextQuery++; pendingQueries.set(id, resolve); send({ type: "query", id, find: find || "" }); });
connect();
</script>
</body>
</html>
)PAGE";
  return page;
}

} // namespace simulator
