/*
 * Turns the data sets stored for a model into live query and data source pairs, and refuses stored
 * SQL that is not one read-only query. Cria reads and checks the whole model into a local list
 * before it touches m_fontes, so a refused row leaves the list as it was. Acha then searches
 * m_fontes by name, and Remove empties it.
 */
#include "logistics/documents/FontesDados.h"

#include "logistics/documents/ModeloDocumentoSql.h"
#include "platform/core/Errors.h"
#include "platform/database/SqlText.h"

namespace zelva::documentos {

void ExigeConsulta(const QString& sql, const QString& nome)
{
    if (!IsReadOnlyQuery(sql))
        throw Exception(QStringLiteral("A consulta \"%1\" do modelo não é uma única instrução SELECT: só consultas que "
                                       "apenas leem são executadas. Verifique o cadastro de modelos!")
                            .arg(nome));
}

void FontesDados::Cria(bool relatorio, int idModelo, const std::function<void(FonteDados&)>& prepara)
{
    TQuery consultas;
    consultas.SQL.SetText(SqlConsultasModelo());
    consultas.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(idModelo);
    consultas.Open();
    std::vector<std::unique_ptr<FonteDados>> novas;
    for (; !consultas.Eof(); consultas.Next()) {
        auto fonte = std::make_unique<FonteDados>();
        fonte->nome = consultas.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
        fonte->nomeMaster = consultas.FieldByName(QStringLiteral("NOME_MASTER")).AsString().trimmed();
        const QString sql = consultas.FieldByName(QStringLiteral("COMANDO_SQL")).AsString();
        ExigeConsulta(sql, fonte->nome);
        fonte->consulta = std::make_unique<TQuery>();
        fonte->consulta->SQL.SetText(sql);
        fonte->fonte = std::make_unique<TDataSource>();
        fonte->fonte->SetDataSet(fonte->consulta.get());
        fonte->pipeline = relatorio;
        novas.push_back(std::move(fonte));
    }
    consultas.Close();
    // Cria appends and does not clear, so a caller that wants a fresh set calls Remove first. A
    // source is already listed when prepara sees it: if prepara throws, that source stays until
    // Remove.
    for (auto& fonte : novas) {
        m_fontes.push_back(std::move(fonte));
        if (prepara)
            prepara(*m_fontes.back());
    }
}

// The detail queries follow their masters' data sources: they go first.
void FontesDados::Remove()
{
    // The standard leaves open the order in which clear() destroys elements; popping from the back
    // fixes it.
    while (!m_fontes.empty())
        m_fontes.pop_back();
}

FonteDados* FontesDados::Acha(const QString& nome) const
{
    for (const auto& fonte : m_fontes)
        if (SameName(fonte->nome, nome.trimmed()))
            return fonte.get();
    return nullptr;
}

}  // namespace zelva::documentos
