#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QVariant>

#include "frame/forms/C_Print_Form5.h"
#include "logistics/documents/ExecucaoOffice.h"
#include "logistics/documents/FontesDados.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;

namespace zelva {

class LookupButton;
class TDBEdit;
class TQuickRep;

// A parameter a caller hands a window-less run, by the name of its field.
struct ParametroDocumento {
    QString nome;
    QVariant valor;  // a text, a number, a date (QDate, QDateTime)
};
using ParametrosDocumento = std::vector<ParametroDocumento>;

// The user's document models: he types or looks up the code of one his
// document groups give him, fills the fields its parameters make and
// previews or prints it, a report template in the report viewer or an
// office model merged into one copy per row of its top-level queries.
// The fiscal-document managers print the commitment term through
// ImprimeDocumentoSemTela on a screen they never show.
class TF_ImprimeDocumento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(QWidget* parent = nullptr);
    ~TF_ImprimeDocumento() override;

    // The model code as last left in its field, and the one whose fields
    // stand in the group box.
    QString NovoDocumento;
    QString AntigoDocumento;
    // Where the office copies of a run are written (ExecucaoOffice).
    QString DiretorioTemp;
    // The report of the last template run.
    std::unique_ptr<TQuickRep> CurrentReport;

    TDBEdit* edtDocumento;
    LookupButton* btnDocumento;
    QLabel* lblDocumento;
    QGroupBox* gbParametros;
    // The visible parameters of a model, with its TIPO as TIPO_MODELO.
    TQuery qryParametros;
    // The model's row; its pipeline is "_Reports".
    TQuery Q_Reports;
    TDataSource ppDS_Reports;

    void VisualizaDocumentoSemTela(const ParametrosDocumento& Params, QObject* Sender, double ID);
    void ImprimeDocumentoSemTela(const ParametrosDocumento& Params, QObject* Sender, double ID);

    void btnDocumentoClick();
    void edtDocumentoExit(QObject* Sender);
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override { B_VisualizaClick(Sender); }
    void FormClose(TCloseAction& Action) override;

    void CriaCamposParametros(int ID);
    void LimpaCamposParametros();
    void CriaFontesDados(const QString& tipo, int ID);
    void PreencheParametrosConsultas(const QString& tipo, int ID);
    void RemoveFontesDados(int ID);
    [[nodiscard]] QString PegaSQLPesquisaParametro(int ID, const QString& nome);
    void CriaRelatorioModelo();
    void VisualizaRelatorio(int ID);
    void ImprimeRelatorio(int ID);
    void VisualizaDocumentoOffice(QObject* Botao, int ID);
    void ImprimeDocumentoOffice(QObject* Botao, int ID);
    void FechaOffice() { m_office.Fecha(); }

    void PesquisaParametroClick(QObject* Sender);
    void ParametroExit(QObject* Sender);
    void PesquisaListaValoresClick(QObject* Sender);

    // The model's data objects and the office run, as the run left them.
    [[nodiscard]] documentos::FontesDados& Fontes() { return m_fontes; }
    [[nodiscard]] const documentos::ExecucaoOffice& Office() const { return m_office; }

private:
    void executa(bool imprimir, QObject* botao);
    // VisualizaWord, VisualizaOpenOffice: the data, the merge and, for the
    // preview button, the copies shown; false after a message.
    bool visualizaOffice(const QString& software, QObject* botao, int ID);
    void preparaRelatorio(int ID);
    [[nodiscard]] QWidget* campoParametro(const QString& nome) const;
    [[nodiscard]] int modeloDigitado() const;
    void semTela(const ParametrosDocumento& Params, QObject* Sender, double ID, bool imprimir);

    documentos::FontesDados m_fontes;
    documentos::ExecucaoOffice m_office;
};

}  // namespace zelva
