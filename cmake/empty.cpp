// Keeps a library buildable before any of its sources exist.
namespace {}
