// A plain static file server on a free local port, for the page under test.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.gz': 'application/gzip',  // as bytes: no Content-Encoding, the page inflates it
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ico': 'image/vnd.microsoft.icon',
};

// With { lastModified: true } it says when each file changed and answers
// If-Modified-Since with 304, as common static servers do (which lets a
// browser's HTTP cache keep files it guesses are still fresh).
function serveFolder(folder, { lastModified = false } = {}) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const type = kTypes[path.extname(file)] || 'application/octet-stream';
      const headers = { 'Content-Type': type, 'Content-Length': bytes.length };
      if (lastModified) {
        const changed = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
        headers['Last-Modified'] = changed.toUTCString();
        const since = Date.parse(request.headers['if-modified-since'] || '');
        if (since >= changed.getTime()) {
          response.writeHead(304, { 'Last-Modified': headers['Last-Modified'] }).end();
          return;
        }
      }
      response.writeHead(200, headers);
      response.end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

module.exports = { serveFolder };
