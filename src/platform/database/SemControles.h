#pragma once

#include "platform/database/Query.h"

namespace zelva {

// The controls bound to a dataset hear of its record once, when the scope
// that sets several of its fields ends, rather than once for every field.
class SemControles {
public:
    explicit SemControles(TQuery& q) : m_q(q) { m_q.DisableControls(); }
    ~SemControles() { m_q.EnableControls(); }
    SemControles(const SemControles&) = delete;
    SemControles& operator=(const SemControles&) = delete;

private:
    TQuery& m_q;
};

}  // namespace zelva
