// Plays an input log on a page with the WebAssembly core under Node.js, as
// the page's script does in the browser, and prints the result as JSON:
//   node replay-node.js CORE_JS PLAYER_JS PAGE LOG
'use strict';
const fs = require('fs');
const [coreJs, playerJs, pagePath, logPath] = process.argv.slice(2);
const ZarnoCore = require(coreJs);
const { replayWith } = require(playerJs);

// The PARAM tags of the page, read as the browser's parser hands them over.
function pageValues(html) {
  const values = {};
  const tag = /<param\s+name\s*=\s*"([^"]*)"\s+value\s*=\s*"([^"]*)"\s*>/gi;
  for (let match; (match = tag.exec(html)) !== null;) values[match[1]] = match[2];
  return values;
}

ZarnoCore().then((module) => {
  const values = pageValues(fs.readFileSync(pagePath, 'latin1'));
  process.stdout.write(JSON.stringify(replayWith(module, values, fs.readFileSync(logPath, 'utf8'))) + '\n');
});
