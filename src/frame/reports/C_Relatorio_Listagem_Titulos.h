#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include <QString>

#include "frame/reports/ReportElements.h"
#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

class TQuery;

// What sets one title listing apart from another.
struct ListagemTitulos {
    QString titulo;
    std::span<const ColunaRelatorio> colunas;
    // The columns from this one to the last are amounts: masked, and summed
    // on the "Total" line under themselves.
    std::size_t primeiroValor;
    // The total labels' names, one per summed column.
    std::span<const char* const> totais;
    // The captions of the state marks, in the list's order; each mark is
    // named "Marca" + its caption.
    std::span<const char* const> marcas;
    QString mascaraValor;
    int larguraLinha;
};

// The A4 listing of a title list: the state marks and the company the list
// was searched with, one line per title of the list's query as it stands, a
// "Total" line of the amounts and the footer with the user. It sums the
// list's query without moving it; printing walks it, so the list disables
// its controls around it.
class C_Relatorio_Listagem_Titulos : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TQRBand& QRBandCabecalho;
    TQRBand& QRBandDetalhe;
    TQRBand& QRBandTotal;
    TQRLabel& TxEmpresa;
    TQRLabel& LbUsuario;

    // The company combo's text: "(01) name" or "<Todas>".
    void Empresa(const QString& empresa);

protected:
    C_Relatorio_Listagem_Titulos(TQuery& titulos, const ListagemTitulos& listagem, QObject* owner);

    // The state marks and the totals, in their order: the box prints
    // always, the cross when checked.
    [[nodiscard]] TQRLabel& Marca(std::size_t i) const { return *m_marcas.at(i); }
    [[nodiscard]] TQRLabel& Total(std::size_t i) const { return *m_totais.at(i); }
    void MarcaFiltrosListagem(std::initializer_list<bool> marcados);

    // The user and the totals of the rows the list holds.
    virtual void ppRelatorioBeforePrint();

private:
    TQuery& m_titulos;
    std::vector<const char*> m_camposTotais;
    QString m_mascaraValor;
    std::vector<TQRLabel*> m_marcas;
    std::vector<TQRLabel*> m_totais;
};

}  // namespace zelva
