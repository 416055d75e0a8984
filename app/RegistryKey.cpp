// Replaced by the registry key wrapper.
