// The students area's tables are declared in tables.sql (compiled in as a resource);
// its logic files join this library as they are built.
namespace students {
int tablesDeclared() { return 1; }
}  // namespace students
