// Replaced by the frame window.
