#pragma once

#include <vector>

#include "platform/report/Report.h"

namespace zelva::test {

// A printer that keeps the reports sent to it, for the test to read.
class CapturaImpressora : public ReportPrinter {
public:
    void print(const PreparedReport& report) override { printed.push_back(report); }
    std::vector<PreparedReport> printed;
};

}  // namespace zelva::test
