// Keeps qm_app non-empty until the main window's sources arrive.
namespace qm {
int appPlaceholder() { return 0; }
} // namespace qm
