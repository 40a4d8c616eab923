// Filled in as the simulated server is written.
