window.bridgeAtFirstScript = typeof (window.__TOVRIKA_BRIDGE__ && window.__TOVRIKA_BRIDGE__.invoke);
