#pragma once

// What the header editor does around its service (Q_ItemNotaServico) and
// cattle-species (Q_ItemEspecieNota) item lists: the checks before a row of
// either is posted and the tax summary made again after a species row is
// saved. The header editor calls:
//
//     Q_ItemNotaServicoBeforePost:  VerificaAntesGravarServico(DataSet);
//     Q_ItemEspecieNotaBeforePost:  VerificaAntesGravarEspecie(DataSet, <species dialog's CFOP edit>);
//     Q_ItemEspecieNotaAfterPost:   EspecieGravada(DataSet, <note key>);
//
// The NCM, deferred ICMS and species CFOP rules are the header's own
// (NotasEntradaCabecalhoRegras.h); the right to alter values and the note's
// ICMS ST total are there as well.
#include <optional>

#include <QString>
#include <QVariant>

class QWidget;

namespace zelva {

class TQuery;

// The service items of a note (:SEQUENCIAL_NOTA_ENTRADA) with every
// description their dialog shows and the note's company, and the change the
// dialog saves; the same for the cattle-species items.
extern const char* const kSqlItensServico;
extern const char* const kUpdItensServico;
extern const char* const kSqlItensEspecie;
extern const char* const kUpdItensEspecie;

// The first refusal of a service row (its NCM, its deferred ICMS), and the
// COFINS situation taken from the PIS one; nothing when it may be posted.
// The deferred ICMS's refusals are told in the box "Atenção"; the species
// row's missing CFOP sends the user to the dialog's CFOP edit.
struct RecusaLinhaItens {
    QString mensagem;
    bool caixaAtencao = false;
    bool focaCfop = false;

    bool operator==(const RecusaLinhaItens&) const = default;
};
[[nodiscard]] std::optional<RecusaLinhaItens> RecusaServico(TQuery& servico);
// The same for a species row, whose CFOP is also required.
[[nodiscard]] std::optional<RecusaLinhaItens> RecusaEspecie(TQuery& especie);

// The refusal told (error icon), the CFOP edit focused for the species
// row's missing CFOP, and the post stopped silently.
void VerificaAntesGravarServico(TQuery& servico);
void VerificaAntesGravarEspecie(TQuery& especie, QWidget* campoCfop);

// After a species row's post: the row's change stored and the cache
// committed, so that the summary sees it, then
// ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA for the note in a
// block of its own, committed.
void EspecieGravada(TQuery& especies, const QVariant& sequencialNota);
void GeraTributacaoResumida(const QVariant& sequencialNota);
// The service items' hook, run inside their save's transaction (no commit
// of its own): ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA for the
// note of the company; its failure stops the save.
void GeraTributacaoGadoAvulsa(const QVariant& sequencialNota, const QVariant& codigoEmpresa);

}  // namespace zelva
