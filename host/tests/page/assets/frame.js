window.parent.frameSawBridge = typeof window.__TOVRIKA_BRIDGE__;
