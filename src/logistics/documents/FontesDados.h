#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva::documentos {

// A data set of a model on the screen that runs it: its query (named on
// that screen by a prefix and the data set's NOME, "RBqry_" on the
// document-model screen, "RBspd_" on the CT-e documents printout), its data
// source ("RBds_" + NOME), and whether a report template sees it as a
// pipeline ("RBpp_" + NOME, its user name the NOME).
struct FonteDados {
    QString nome;
    QString nomeMaster;
    std::unique_ptr<TQuery> consulta;
    std::unique_ptr<TDataSource> fonte;
    bool pipeline = false;
};

// The data objects of the model a screen runs, made afresh for each run
// and let go after it (CriaFontesDados, RemoveFontesDados), so the next run
// makes its own under the same names.
class FontesDados {
public:
    // Reads the model's data sets, the top-level ones first, and makes
    // their objects, pipelines too for a report template; `prepara` sets
    // each up as its screen does (parameters, master) once its query holds
    // the data set's SQL. SQL that is not one read-only query is refused
    // before anything runs.
    void Cria(bool relatorio, int idModelo, const std::function<void(FonteDados&)>& prepara);
    void Remove();
    // By NOME, without regard to case; null when the model has no such set.
    [[nodiscard]] FonteDados* Acha(const QString& nome) const;
    [[nodiscard]] const std::vector<std::unique_ptr<FonteDados>>& Todas() const { return m_fontes; }

private:
    std::vector<std::unique_ptr<FonteDados>> m_fontes;
};

// The SQL a user wrote into a model (a data set or a look-up) runs only as
// one read-only query: anything else raises, naming the query.
void ExigeConsulta(const QString& sql, const QString& nome);

}  // namespace zelva::documentos
