#pragma once

class QPagedPaintDevice;

namespace cumulet {

class ReportLayout;

// Paints laid-out report pages on any paged device: a printer, the print preview's printer
// or a PDF writer.
class ReportPainter {
public:
    // A4 portrait with 12.7 mm margins on all four sides.
    static void setUpPage(QPagedPaintDevice& device);
    // Paints every page; false when the device cannot be painted on (an unwritable file).
    // Items keep their places on the paper whatever margins the device was given.
    static bool paint(const ReportLayout& layout, QPagedPaintDevice& device);
};

} // namespace cumulet
