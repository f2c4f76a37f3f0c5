// Registers every record type by name in the registry, once per process (tools, tables and tests call it).
#pragma once

class RecordRegistry;

// Fills `registry` with every record family; the global registry is filled at most once.
void RegisterAllRecords(RecordRegistry& registry);
void RegisterAllRecords();
