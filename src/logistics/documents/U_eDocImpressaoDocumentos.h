#pragma once

#include <memory>

#include <QString>

#include "frame/forms/C_Print_Form5.h"
#include "logistics/documents/ExecucaoOffice.h"
#include "logistics/documents/FontesDados.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBCheckBox;
class TQuickRep;

// The documents of the CT-e a fiscal-document manager selected (under key
// 16 of ZELVA.CLAUSULA_IN): the service-provision contract ("CO") and the
// carrier declarations ("DE"), document models merged once per CT-e, which
// the models find under key 17; the freight letter ("CA") and the trip
// fuelling ("AB"), which the manager that opened the screen prints. Each
// kind found is ticked and may be unticked.
class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    Q_OBJECT
public:
    // The opener is the manager: the freight letter and the fuelling are
    // its own printouts.
    explicit TF_eDocImpressaoDocumentos(QWidget* parent = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    static constexpr int kChaveSelecionados = 16;
    static constexpr int kChaveDocumentado = 17;

    TDBCheckBox* chkContrato;
    TDBCheckBox* chkDeclaracao;
    TDBCheckBox* chkCartaFrete;
    TDBCheckBox* chkAbastecimento;
    // One row per document of a selected CT-e, by ID_CTE and TIPO.
    TQuery ppQ_Reports;
    // The format of the model being run, by the names of the office
    // programs ("WORD", "OPENOFFICE", "NENHUM").
    QString Software;
    // The documents of the run so far.
    int cont = 0;
    QString DiretorioTemp;
    std::unique_ptr<TQuickRep> CurrentReport;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override { B_VisualizaClick(Sender); }

    void CriaFontesDados(const QString& tipo, int ID);
    void RemoveFontesDados(int ID);
    void ConsultaMestreAfterScroll(TQuery& DataSet);
    void VisualizaDocumentoOffice(QObject* Botao, int ID);
    void ImprimeDocumentoOffice(QObject* Botao, int ID);
    void VisualizaRelatorio(int ID);
    void ImprimeRelatorio(int ID);
    void FechaOffice() { m_office.Fecha(); }

    [[nodiscard]] documentos::FontesDados& Fontes() { return m_fontes; }
    [[nodiscard]] const documentos::ExecucaoOffice& Office() const { return m_office; }

private:
    // The office part of a row: its data, its merge, its copies printed for
    // a print; false after the message of what failed.
    bool executaOffice(bool imprimir, int ID);
    void preparaRelatorio(int ID);
    [[nodiscard]] bool portaImpressao(bool cartaFrete, bool imprimir);

    documentos::FontesDados m_fontes;
    documentos::ExecucaoOffice m_office;
    int m_modelo = 0;  // the model whose data objects stand
    bool m_falhou = false;
};

}  // namespace zelva
