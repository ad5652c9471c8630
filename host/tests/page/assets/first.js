window.bridgeAtFirstScript = typeof (window.__TOVRIKA_HOST__ && window.__TOVRIKA_HOST__.invoke);
