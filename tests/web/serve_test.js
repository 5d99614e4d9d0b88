// scripts/web.sh --host 0.0.0.0: the page served on the network, and the line
// that says which address a phone on the same network opens, which must serve it.
// Usage: node serve_test.js --script scripts/web.sh --out WEB_BUILD --data DATA_DIR
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const http = require('node:http');
const net = require('node:net');

// No browser here: the command line read as page_tools.js reads it.
function option(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body }));
    }).on('error', reject);
  });
}

async function main() {
  const port = await freePort();
  const server = spawn('sh', [option('--script'), '--out', option('--out'), '--data', option('--data'),
                              '--host', '0.0.0.0', '--port', String(port)],
                       { detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  try {
    const phoneUrl = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no address said in time:\n${said}`)), 90000);
      server.stdout.on('data', (chunk) => {
        said += chunk;
        const line = /on a phone on the same network open (http:\/\/\S+\/)/.exec(said);
        if (line) {
          clearTimeout(timer);
          resolve(line[1]);
        }
      });
      server.on('exit', (code) => reject(new Error(`web.sh ended (${code}):\n${said}`)));
    });
    assert.match(phoneUrl, new RegExp(`^http://[^/]+:${port}/$`));
    assert.doesNotMatch(phoneUrl, /localhost|127\.0\.0\.1|0\.0\.0\.0/, 'an address a phone can reach');
    // The server may take a moment to listen after the line.
    let answer = null;
    for (let tries = 0; tries < 50 && !answer; ++tries) {
      answer = await get(phoneUrl).catch(() => null);
      if (!answer) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(answer, `nothing answers at ${phoneUrl}`);
    assert.equal(answer.status, 200);
    assert.match(answer.body, /<footer>Vossik \d+\.\d+\.\d+<\/footer>/);
    console.log(`served on the network: ${phoneUrl}`);
  } finally {
    try { process.kill(-server.pid); } catch (error) { /* already ended */ }
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
