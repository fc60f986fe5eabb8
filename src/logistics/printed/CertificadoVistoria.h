#pragma once

#include <QString>

#include "frame/forms/C_Print_Form.h"
#include "logistics/printed/FechamentoFormulario.h"
#include "platform/database/Query.h"
#include "platform/dotmatrix/RDprint.h"

class QLabel;

namespace zelva {

class TDBEdit;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;

// The outgoing note a certificate or guide is printed for, as its caller
// hands it: the managers their selected note.
struct NotaCertificado {
    double sequencial = 0;  // SEQUENCIAL_NOTA_SAIDA
    int numero = 0;         // NOTA_SAIDA
    int empresa = 0;        // CODIGO_EMPRESA
};

// The note of that sequential; raises when there is none.
[[nodiscard]] NotaCertificado NotaCertificadoDoSequencial(double sequencial);

// The values a user adds to one outgoing note (series, degrees, copies,
// seal, transport, plate, origin, observations, inspection number) to
// print its transit guide or sanitary certificate on the inspection
// service's paper of his plant: the screen sets the dot-matrix page of the
// configured form, opens the job, hands it to the form's print routine and
// closes it. The routines print through RDprint1 and the helpers below.
class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(const NotaCertificado& nota, QWidget* parent = nullptr);

    const NotaCertificado Nota;

    TDBRadioGroup* rgTipoDocumento;
    TDBEdit* edSerie;
    TDBEdit* edGrau1;
    TDBEdit* edGrau2;
    TDBEdit* edVias;
    TDBMaskEdit* AdrockDateTimeEdit3;  // seal time, "hh:mm"
    TDBEdit* edNumeroLacre;
    TDBEdit* edtEstabelecimentoOrigem;
    TDBEdit* edMeioTransporte;
    TDBEdit* edPlaca;
    TDBMemo* Memo1;
    QLabel* LblSIF;
    TDBEdit* EdtSif;

    // The note's product lines, with the Tavrelo forms' variant.
    TQuery Q_Relatorio;
    TQuery Q_RelatorioTavrelo;
    // The company's settings; open from showing on, for the closing blocks.
    TQuery Q_Parametros;
    TQuery Q_Comestivel;
    TRDprint RDprint1;

    // For the print routines: the first and current line, the column
    // offset of the closing blocks, the totals (summed in double, as the
    // forms always were) and the "DIVERSOS" state.
    int LinIni = 0;
    int Lin = 0;
    int Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override { B_VisualizaClick(Sender); }

    void ImprimeGuiaTransito();
    void ImprimeCertificadoSanitario();
    void VerificaDiversos();
    [[nodiscard]] int VerificaProdutoComestivelNaoComestivel();
    [[nodiscard]] static QString RemoveChar(const QString& linha);

    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioMirquesa();
    void ImprimeTotaisGuiaTransitoTavrelo();
    void ImprimeTotaisGuiaTransitoTavreloCassilandia();
    void ImprimeTotaisGuiaTransitoMirquesa();
    void ImprimeTotaisGuiaTransitoLonvetra();

    // What the closing blocks print, from the screen, the current row of
    // Q_Relatorio, the settings and the manager's selected note.
    [[nodiscard]] formularios::DadosFechamento DadosDoFechamento();

private:
    void imprimeTextos(const std::vector<TextoPagina>& textos);
    void chamaRotina(const QString& configuracao, const QString& falha);
};

}  // namespace zelva
