// Filled in as the transport is written.
