// The page's game in the browser: finds the APPLET element, reads its PARAM
// values, and plays them on a canvas in its place with the player's core
// (zarno-core.js beside this file). Plain JavaScript, no framework, ASCII
// only, so that a page in any character code loads it alike.
//
// window.zarnoPlayer.replay(logText) plays an input log ("COUNT KEYS" lines,
// as zarnotool-cli play reads them) from the start of the first stage the
// page plays, without waiting for the clock, and resolves to
// {outcome, frames, score, hash, hashes}.
(function () {
  'use strict';

  var KEY = { L: 1, R: 2, U: 4, D: 8, J: 16, F: 32 };
  var OUTCOMES = ['playing', 'clear', 'lost', 'link', 'timeout'];
  // Fields of zp_get and zp_actor, in the order the core numbers them.
  var F = { frame: 0, outcome: 1, link: 2, message: 3, score: 4, lives: 5, time: 6, viewX: 7, viewY: 8,
            heroX: 9, heroY: 10, facing: 11, dying: 12, jet: 13, grenades: 14, barrier: 15, unhurt: 16,
            weapon: 17, helmet: 18, stage: 19, timeLimit: 20, running: 21 };
  var A = { kind: 0, x: 1, y: 2, w: 3, h: 4, mode: 5, phase: 6, hp: 7, flags: 8, picture: 9, pictureX: 10, pictureY: 11 };
  var KIND = { fireBar: 15, fireball: 19,
               grenade: 20, blast: 21, beam: 22, plasma: 23, tail: 24, shock: 25, leaf: 26, fireSpit: 27,
               waterShot: 28, bomb: 29, bubble: 30, waterWave: 31, lava: 32 };

  // Reads an input log into one key set per frame; throws naming the bad line.
  function parseLog(text) {
    var frames = [];
    var lines = String(text).split('\n');
    for (var n = 0; n < lines.length; ++n) {
      var line = lines[n].replace(/#.*/, '').trim();
      if (line === '') continue;
      var match = /^(\d+)[ \t]+(\S+)$/.exec(line);
      if (!match || Number(match[1]) === 0) throw new Error('line ' + (n + 1) + ': not "COUNT KEYS"');
      var keys = 0;
      if (match[2] !== '-') {
        for (var i = 0; i < match[2].length; ++i) {
          var bit = KEY[match[2][i]];
          if (!bit || (keys & bit)) throw new Error('line ' + (n + 1) + ': bad key ' + match[2][i]);
          keys |= bit;
        }
      }
      for (var c = Number(match[1]); c > 0; --c) frames.push(keys);
    }
    return frames;
  }

  // The core module with the page's values set.
  function Core(module, values) {
    this.m = module;
    module._zp_clear();
    for (var name in values) this.set(name, values[name]);
    this.stages = [];
    var count = module._zp_stage_count();
    for (var i = 0; i < count; ++i) this.stages.push(module._zp_stage_at(i));
  }
  Core.prototype.withText = function (text, use) {
    var bytes = unescape(encodeURIComponent(text));
    var pointer = this.m._malloc(bytes.length + 1);
    for (var i = 0; i < bytes.length; ++i) this.m.HEAPU8[pointer + i] = bytes.charCodeAt(i);
    this.m.HEAPU8[pointer + bytes.length] = 0;
    try { return use(pointer); } finally { this.m._free(pointer); }
  };
  Core.prototype.set = function (name, value) {
    var self = this;
    this.withText(name, function (n) { self.withText(value, function (v) { self.m._zp_set(n, v); }); });
  };
  Core.prototype.int = function (name, fallback) {
    var self = this;
    return this.withText(name, function (n) { return self.m._zp_int(n, fallback); });
  };
  Core.prototype.start = function (stage, score, lives, fromX, fromY) {
    this.m._zp_start(stage, score || 0, lives || 0, fromX === undefined ? -1 : fromX, fromY === undefined ? -1 : fromY);
  };
  Core.prototype.step = function (keys) { return this.m._zp_step(keys); };
  Core.prototype.get = function (field) { return this.m._zp_get(field); };
  var HEX_BYTES = [];
  for (var b = 0; b < 256; ++b) HEX_BYTES.push((b < 16 ? '0' : '') + b.toString(16));
  function hex(low, high) {
    return HEX_BYTES[high >>> 24] + HEX_BYTES[(high >>> 16) & 255] + HEX_BYTES[(high >>> 8) & 255] + HEX_BYTES[high & 255] +
           HEX_BYTES[low >>> 24] + HEX_BYTES[(low >>> 16) & 255] + HEX_BYTES[(low >>> 8) & 255] + HEX_BYTES[low & 255];
  }
  // The state's hash as 16 hexadecimal digits.
  Core.prototype.hash = function () {
    var low = this.m._zp_hash_low();
    return hex(low, this.m._zp_hash_high());
  };
  // Plays the frames in one call of the core; the hash after each frame.
  Core.prototype.replay = function (frames) {
    var m = this.m;
    var keys = m._malloc(frames.length + 1);
    var hashes = m._malloc(8 * frames.length + 8);
    try {
      m.HEAPU8.set(frames, keys);
      var played = m._zp_replay(keys, frames.length, hashes);
      var words = m.HEAPU32.subarray(hashes >>> 2, (hashes >>> 2) + 2 * played);
      var list = new Array(played);
      for (var i = 0; i < played; ++i) list[i] = hex(words[2 * i], words[2 * i + 1]);
      return list;
    } finally {
      m._free(keys);
      m._free(hashes);
    }
  };

  // Plays the frames from the start of the first stage, as zarnotool-cli play does.
  function replayWith(module, values, logText) {
    var frames = parseLog(logText);
    var core = new Core(module, values);
    core.start(core.stages[0]);
    var hashes = core.replay(frames);
    var outcome = core.get(F.outcome);
    return { outcome: outcome === 0 ? 'stopped' : OUTCOMES[outcome], frames: core.get(F.frame),
             score: core.get(F.score), hash: core.hash(), hashes: hashes };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { parseLog: parseLog, replayWith: replayWith };
    return;
  }

  // ---- In the page ----

  var here = document.currentScript ? document.currentScript.src : '';
  var coreUrl = here.replace(/[^\/]*$/, '') + 'zarno-core.js';
  var modulePromise = null;

  function loadCore() {
    if (modulePromise) return modulePromise;
    modulePromise = new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = coreUrl;
      script.onload = function () { resolve(); };
      script.onerror = function () { reject(new Error('cannot load ' + coreUrl)); };
      document.head.appendChild(script);
    });
    return modulePromise;
  }
  function newModule() { return loadCore().then(function () { return window.ZarnoCore(); }); }

  function paramsOf(applet) {
    var values = {};
    var params = applet.getElementsByTagName('param');
    for (var i = 0; i < params.length; ++i) {
      var name = params[i].getAttribute('name');
      if (name !== null) values[name] = params[i].getAttribute('value') || '';
    }
    return values;
  }

  function colour(values, prefix, suffix, fallback) {
    function part(name, index) {
      var value = parseInt(values[prefix + name + suffix], 10);
      return isNaN(value) ? fallback[index] : Math.max(0, Math.min(255, value));
    }
    return 'rgb(' + part('red', 0) + ',' + part('green', 1) + ',' + part('blue', 2) + ')';
  }

  var STAGE_SUFFIX = ['', '_s', '_t', '_f'];
  var GAME_KEYS = {
    ArrowLeft: KEY.L, '4': KEY.L, ArrowRight: KEY.R, '6': KEY.R, ArrowUp: KEY.U, '8': KEY.U,
    ArrowDown: KEY.D, '2': KEY.D, ' ': KEY.J, z: KEY.J, Z: KEY.J, x: KEY.F, X: KEY.F
  };

  function Game(applet, values) {
    this.values = values;
    this.canvas = document.createElement('canvas');
    this.canvas.width = 512;
    this.canvas.height = 320;
    this.canvas.tabIndex = 0;
    this.canvas.className = 'zarno-player';
    this.canvas.style.outline = 'none';
    applet.parentNode.insertBefore(this.canvas, applet);
    applet.style.display = 'none';
    this.ctx = this.canvas.getContext('2d');
    this.keys = 0;
    this.mode = 'loading';
    this.images = {};
    this.missing = [];
    this.pictures = {};
    var self = this;
    this.canvas.addEventListener('keydown', function (e) { self.key(e, true); });
    this.canvas.addEventListener('keyup', function (e) { self.key(e, false); });
    this.canvas.addEventListener('mousedown', function () { self.canvas.focus(); self.press(); });
    this.text('\u8aad\u307f\u8fbc\u307f\u4e2d\u2026');
    this.load();
  }

  Game.prototype.value = function (name, fallback) {
    var value = this.values[name];
    return value === undefined || value === '0' ? fallback : value;
  };

  Game.prototype.load = function () {
    var self = this;
    var names = { pattern: 'filename_pattern', title: 'filename_title', ending: 'filename_ending',
                  gameover: 'filename_gameover' };
    var waits = Object.keys(names).map(function (key) {
      var file = self.values[names[key]] || (key + '.gif');
      return new Promise(function (resolve) {
        var image = new Image();
        image.onload = function () { self.images[key] = image; resolve(); };
        image.onerror = function () {
          self.missing.push(file);
          self.canvas.setAttribute('data-missing', self.missing.join(' '));
          resolve();
        };
        image.src = file;
      });
    });
    Promise.all(waits).then(newModule).then(function (module) {
      self.core = new Core(module, self.values);
      if (!self.images.pattern) {
        self.mode = 'missing';
        self.drawMissing();
        return;
      }
      self.title();
      var speed = parseInt(self.values.game_speed, 10);
      self.speed = isNaN(speed) ? 70 : Math.max(10, Math.min(1000, speed));
      setInterval(function () { self.tick(); }, self.speed);
    }, function (error) { self.text(String(error.message || error)); });
  };

  Game.prototype.key = function (event, down) {
    if (event.key === 't' || event.key === 'T') {
      if (down) this.title();
      event.preventDefault();
      return;
    }
    var bit = GAME_KEYS[event.key];
    if (!bit) return;
    event.preventDefault();
    if (down) {
      this.keys |= bit;
      this.press();
    } else {
      this.keys &= ~bit;
    }
  };

  // A click or a key: leaves the title and the ending.
  Game.prototype.press = function () {
    if (this.mode === 'title') this.newGame();
    else if (this.mode === 'ending' && this.wait <= 0) this.title();
  };

  Game.prototype.title = function () {
    this.mode = 'title';
    this.drawPicture(this.images.title, '\u30bf\u30a4\u30c8\u30eb');
  };

  Game.prototype.newGame = function () {
    this.stageIndex = 0;
    this.score = 0;
    this.lives = this.core.int('jibun_left_shoki', 3);
    if (this.lives < 1) this.lives = 1;
    this.intro();
  };

  Game.prototype.intro = function () {
    this.mode = 'intro';
    this.wait = 20;
    var ctx = this.ctx;
    ctx.fillStyle = colour(this.values, 'kaishi_', '', [0, 0, 0]);
    ctx.fillRect(0, 0, 512, 320);
    ctx.fillStyle = '#fff';
    ctx.font = 'bold 28px sans-serif';
    ctx.textAlign = 'center';
    ctx.fillText('STAGE ' + this.core.stages[this.stageIndex], 256, 160);
    ctx.textAlign = 'left';
  };

  Game.prototype.tick = function () {
    if (this.mode === 'intro') {
      if (--this.wait <= 0) {
        this.core.start(this.core.stages[this.stageIndex], this.score, this.lives);
        this.mode = 'playing';
      }
      return;
    }
    if (this.mode === 'gameover' || this.mode === 'ending') {
      if (--this.wait === 0 && this.mode === 'gameover') this.title();
      return;
    }
    if (this.mode !== 'playing') return;
    var outcome = this.core.step(this.keys);
    this.draw();
    if (outcome === 0) return;
    this.score = this.core.get(F.score);
    this.lives = this.core.get(F.lives);
    if (outcome === 1) {
      if (++this.stageIndex < this.core.stages.length) this.intro();
      else this.finish('ending', this.images.ending, 'ENDING');
    } else if (outcome === 3) {
      var address = this.values['url' + this.core.get(F.link)];
      if (address) window.location.href = address;
      this.title();
    } else if (outcome === 4 && this.lives > 1) {
      this.lives -= 1;
      this.intro();
    } else {
      this.finish('gameover', this.images.gameover, 'GAME OVER');
    }
  };

  Game.prototype.finish = function (mode, image, words) {
    this.mode = mode;
    this.wait = Math.round(3000 / this.speed);
    this.drawPicture(image, words);
  };

  Game.prototype.text = function (words) {
    var ctx = this.ctx;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, 512, 320);
    ctx.fillStyle = '#fff';
    ctx.font = '16px sans-serif';
    ctx.fillText(words, 16, 32);
  };

  Game.prototype.drawPicture = function (image, words) {
    if (image) {
      this.ctx.drawImage(image, 0, 0, 512, 320);
      return;
    }
    this.text(words);
    this.listMissing(64);
  };

  // The pictures the page names that are not beside it, in the canvas.
  Game.prototype.listMissing = function (top) {
    var ctx = this.ctx;
    ctx.fillStyle = '#f88';
    ctx.font = '16px sans-serif';
    for (var i = 0; i < this.missing.length; ++i) ctx.fillText(this.missing[i], 32, top + 24 * i);
  };

  Game.prototype.drawMissing = function () {
    this.text('\u753b\u50cf\u304c\u898b\u3064\u304b\u3089\u306a\u3044\u305f\u3081\u3001\u30b2\u30fc\u30e0\u3092\u59cb\u3081\u3089\u308c\u307e\u305b\u3093:');
    this.listMissing(64);
  };

  Game.prototype.picture = function (character) {
    var cached = this.pictures[character];
    if (cached) return cached;
    var code = character.charCodeAt(0);
    var m = this.core.m;
    cached = [0, 1, 2, 3, 4, 5].map(function (field) { return m._zp_picture(code, field); });
    this.pictures[character] = cached;
    return cached;
  };

  Game.prototype.blit = function (character, x, y, flip) {
    var p = this.picture(character);
    var ctx = this.ctx;
    if (!flip) {
      ctx.drawImage(this.images.pattern, p[0], p[1], p[2], p[3], x + p[4] * 32, y + p[5] * 32, p[2], p[3]);
      return;
    }
    ctx.save();
    ctx.translate(x + p[2], y);
    ctx.scale(-1, 1);
    ctx.drawImage(this.images.pattern, p[0], p[1], p[2], p[3], 0, 0, p[2], p[3]);
    ctx.restore();
  };

  Game.prototype.ball = function (x, y, size, fill) {
    var ctx = this.ctx;
    ctx.fillStyle = fill;
    ctx.beginPath();
    ctx.arc(x + size / 2, y + size / 2, size / 2, 0, 2 * Math.PI);
    ctx.fill();
  };

  Game.prototype.draw = function () {
    var core = this.core;
    var m = core.m;
    var ctx = this.ctx;
    var stage = core.get(F.stage);
    var viewX = core.get(F.viewX);
    var viewY = core.get(F.viewY);
    ctx.fillStyle = colour(this.values, 'backcolor_', STAGE_SUFFIX[stage - 1], [0, 255, 255]);
    ctx.fillRect(0, 0, 512, 320);
    ctx.save();
    ctx.translate(-viewX, -viewY);
    var left = Math.floor(viewX / 32) - 2;
    var top = Math.floor(viewY / 32) - 2;
    for (var x = left; x < left + 20; ++x) {
      for (var y = top; y < top + 14; ++y) {
        var code = m._zp_tile(x, y);
        var tile = String.fromCharCode(code);
        if (tile === '.' || tile === 'A' || (tile >= 'B' && tile <= 'Z' && tile !== 'Y' && tile !== 'U' && tile !== 'V')) continue;
        this.blit(tile === '#' ? 'a' : tile, x * 32, y * 32, false);
      }
    }
    this.drawActors();
    if (core.get(F.unhurt) % 4 < 2) {
      var heroX = core.get(F.heroX) - 6;
      var heroY = core.get(F.heroY) - 4;
      this.blit('A', heroX, heroY, core.get(F.facing) < 0);
      if (core.get(F.barrier) > 0) {
        ctx.strokeStyle = '#ff0';
        ctx.beginPath();
        ctx.arc(heroX + 16, heroY + 16, 20, 0, 2 * Math.PI);
        ctx.stroke();
      }
    }
    ctx.restore();
    this.drawScores();
    this.drawMessage(core.get(F.message));
  };

  Game.prototype.drawActors = function () {
    var m = this.core.m;
    var v = this.values;
    var count = m._zp_actor_count();
    var fire = [colour(v, 'firebar_', '1', [255, 0, 0]), colour(v, 'firebar_', '2', [255, 192, 0])];
    var grenade = [colour(v, 'grenade_', '1', [255, 255, 255]), colour(v, 'grenade_', '2', [255, 255, 0])];
    for (var i = 0; i < count; ++i) {
      var kind = m._zp_actor(i, A.kind);
      var x = m._zp_actor(i, A.x);
      var y = m._zp_actor(i, A.y);
      var w = m._zp_actor(i, A.w);
      var h = m._zp_actor(i, A.h);
      var picture = m._zp_actor(i, A.picture);
      if (picture) {
        this.blit(String.fromCharCode(picture), m._zp_actor(i, A.pictureX), m._zp_actor(i, A.pictureY), false);
      } else if (kind === KIND.fireBar) {
        for (var b = 0; b < 4; ++b)
          this.ball(m._zp_firebar_ball(i, b, 0), m._zp_firebar_ball(i, b, 1), m._zp_firebar_ball(i, b, 2), fire[b % 2]);
      } else if (kind === KIND.blast) {
        this.ball(x, y, w, grenade[1]);
      } else if (kind === KIND.beam) {
        this.ctx.fillStyle = grenade[0];
        this.ctx.fillRect(x, y, w, h);
      } else if (kind === KIND.waterWave) {
        this.ctx.fillStyle = colour(v, 'mizunohadou_', '', [0, 32, 255]);
        this.ctx.fillRect(x, y, w, h);
      } else {
        var fills = { 19: '#f80', 20: grenade[0], 23: grenade[1], 25: '#ff0', 26: '#0a0', 27: '#f60', 28: '#08f',
                      29: '#222', 30: '#9df', 32: '#f20' };
        this.ball(x, y, Math.max(w, h), fills[kind] || '#fff');
      }
    }
  };

  Game.prototype.drawScores = function () {
    var core = this.core;
    var v = this.values;
    var ctx = this.ctx;
    var size = parseInt(v.moji_size, 10) || 14;
    ctx.font = 'bold ' + size + 'px sans-serif';
    ctx.fillStyle = colour(v, 'scorecolor_', '', [0, 0, 255]);
    var parts = [];
    if (v.score_v !== '2') parts.push((v.moji_score || 'SCORE') + ' ' + core.get(F.score));
    if (core.get(F.timeLimit) > 0) parts.push((v.moji_time || 'TIME') + ' ' + core.get(F.time));
    parts.push((v.moji_left || 'LEFT') + ' ' + core.get(F.lives));
    if (core.get(F.jet) > 0) parts.push((v.moji_jet || 'JET') + ' ' + core.get(F.jet));
    if (core.get(F.grenades) > 0) parts.push((v.moji_grenade || 'GRENADE') + ' ' + core.get(F.grenades));
    ctx.fillText(parts.join('   '), 8, size + 6);
  };

  Game.prototype.drawMessage = function (number) {
    if (number < 1 || number > 4) return;
    var v = this.values;
    var lines = [1, 2, 3].map(function (n) { return v['hitokoto' + number + '-' + n]; })
      .filter(function (line) { return line !== undefined && line !== '0' && line !== ''; });
    var ctx = this.ctx;
    ctx.fillStyle = 'rgba(0,0,0,0.75)';
    ctx.fillRect(16, 214, 480, 96);
    ctx.strokeStyle = '#fff';
    ctx.strokeRect(16, 214, 480, 96);
    ctx.fillStyle = '#fff';
    ctx.font = 'bold 15px sans-serif';
    ctx.fillText(v['hitokoto' + number + '_name'] || '', 28, 236);
    ctx.font = '15px sans-serif';
    for (var i = 0; i < lines.length; ++i) ctx.fillText(lines[i], 28, 258 + 20 * i);
  };

  function start() {
    var applets = document.getElementsByTagName('applet');
    var first = null;
    for (var i = 0; i < applets.length; ++i) {
      var values = paramsOf(applets[i]);
      if (!first) first = values;
      new Game(applets[i], values);
    }
    window.zarnoPlayer.values = first;
  }

  // Replays run on a module of their own, made once, so they never disturb
  // the game on the page.
  var replayModule = null;
  window.zarnoPlayer = {
    values: null,
    replay: function (logText) {
      var values = window.zarnoPlayer.values || (function () {
        var applet = document.getElementsByTagName('applet')[0];
        return applet ? paramsOf(applet) : {};
      })();
      if (!replayModule) replayModule = newModule();
      return replayModule.then(function (module) { return replayWith(module, values, logText); });
    }
  };

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
