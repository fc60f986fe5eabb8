/*
 * Decides how a selection of freight letters is printed, records the real reprints and adjusts the
 * issuer block of the report. imprimirCartasFrete asks permiteSegundaVia first, puts the question
 * only to users with that right, and hands the resulting settings to the report callback. The
 * record of a letter is written before the callback runs. The header functions work apart from
 * that run, on a report already loaded: verificarCabecalhoCartaFrete asks the carrier's parameters
 * and, if they say so, switches elements by name and caption.
 */
#include "edoc/server/ImpressaoCartasFrete.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseCartasFrete = QStringLiteral("Data_Base");

// The reprint question with its draft box: a yes/no confirmation whose box
// the answer reads after it closes.
class PerguntaReimpressaoCartaFrete : public QDialog {
public:
    // The child widgets belong to the dialog, which deletes them with itself.
    explicit PerguntaReimpressaoCartaFrete(const QString& texto)
    {
        setObjectName(QStringLiteral("F_ReimpressaoCartaFrete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        resize(420, 150);
        auto* layout = new QVBoxLayout(this);
        auto* mensagem = new QLabel(texto, this);
        mensagem->setObjectName(QStringLiteral("Mensagem"));
        mensagem->setWordWrap(true);
        layout->addWidget(mensagem);
        rascunho = new QCheckBox(QStringLiteral("Modo Rascunho."), this);
        rascunho->setObjectName(QStringLiteral("chkRascunho"));
        // Ticked from the start, so a user who just answers yes gets a draft and no print record.
        rascunho->setChecked(true);
        rascunho->setMinimumWidth(300);
        layout->addWidget(rascunho);
        auto* botoes = new QDialogButtonBox(this);
        botoes->addButton(QStringLiteral("&Sim"), QDialogButtonBox::YesRole);
        botoes->addButton(QStringLiteral("&Não"), QDialogButtonBox::NoRole);
        // The dialog closes with mrYes or mrNo taken from the clicked button's role, because the
        // caller compares the result of ShowModal with mrYes.
        connect(botoes, &QDialogButtonBox::clicked, this, [this, botoes](QAbstractButton* b) {
            done(botoes->buttonRole(b) == QDialogButtonBox::YesRole ? int(mrYes) : int(mrNo));
        });
        layout->addWidget(botoes);
    }
    // Read after the dialog has closed, which works while the dialog object itself is still alive.
    QCheckBox* rascunho;
};

}  // namespace

// The mere presence of a row for the connected database user grants the right; no column of it is
// read.
bool TImpressaoCartasFrete::permiteSegundaVia()
{
    TQuery q(kBaseCartasFrete);
    q.SQL.SetText(
        QStringLiteral("SELECT /*PRG# 9100*/ 1 FROM ZELVA_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = TRIM(USER)"));
    q.Open();
    return !q.IsEmpty();
}

// Moves the cursor through the whole selection and puts it back on the first row. Letters 101 and
// 102 give "[101, 102]" in the question.
QString TImpressaoCartasFrete::perguntaReimpressao(TQuery& Q_CartaFreteImpressa)
{
    QStringList numeros;
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
        numeros << QString::number(Q_CartaFreteImpressa.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsInteger());
    Q_CartaFreteImpressa.First();
    return QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.")
           + u'\r' + QStringLiteral("Deseja reimprimir?");
}

bool TImpressaoCartasFrete::imprimirCartasFrete(TQuery& Q_CartaFreteImpressa, bool imprimir)
{
    // Starts as a marked copy; only a user with the right who also unticks the box can change
    // that.
    ImpressaoCartaFrete impressao{.imprimir = imprimir, .semValor = true};
    if (permiteSegundaVia()) {
        PerguntaReimpressaoCartaFrete pergunta(perguntaReimpressao(Q_CartaFreteImpressa));
        // An answer other than mrYes ends the run before a record or a print is made.
        if (ShowModal(pergunta) != mrYes)
            return false;
        impressao.semValor = pergunta.rascunho->isChecked();
        if (!impressao.semValor) {
            // One record per letter of the selection, written before the report runs; the cursor
            // is then put back on the first row.
            for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
                registrarImpressaoCartaFrete(
                    Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
            Q_CartaFreteImpressa.First();
        }
    }
    // Calling an empty std::function would raise, so the callback is tested first.
    if (imprimirCartaFreteRelatorio)
        imprimirCartaFreteRelatorio(impressao);
    return true;
}

// Each call inserts a new row with the next number of the sequence, so a letter printed twice has
// two records.
void TImpressaoCartasFrete::registrarImpressaoCartaFrete(double sequencial_carta_frete)
{
    TQuery q(kBaseCartasFrete);
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)"
        " VALUES (ZELVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO.NEXTVAL, :ID_CTE_CARTA_FRETE, TRIM(USER), SYSDATE)"));
    q.ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetAsFloat(sequencial_carta_frete);
    q.ExecSQL();
}

// True when the carrier has a parameter row with the option at 1; a carrier without a row keeps
// its header.
bool RetirarCabecalhoCartaFrete(double emitente_id_entidade)
{
    TQuery q(kBaseCartasFrete);
    q.SQL.SetText(
        QStringLiteral("SELECT /*PRG# 9100*/ 1 FROM ZELVA_VEN.PARAMETROS"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = :EMITENTE AND RETIRAR_CABECALHO_CARTA_FRETE = 1"));
    q.ParamByName(QStringLiteral("EMITENTE")).SetAsFloat(emitente_id_entidade);
    q.Open();
    return !q.IsEmpty();
}

// Walks the elements of all bands and sets Enabled both ways, so a report hidden for one letter
// shows its block again when called with comCiot true.
void exibirCabecalhoCartaFrete(TQuickRep& ppCartaFrete, bool comCiot)
{
    // Captions are compared trimmed but otherwise exactly, case and accents included; changing a
    // label's text in the report takes it out of this rule.
    static const QStringList kRotulos{QStringLiteral("ADIANTAMENTO DE FRETE"), QStringLiteral("MOTORISTA"),
                                      QStringLiteral("RODOVIARIO DE BENS")};
    for (int b = 0; b < ppCartaFrete.BandCount(); ++b) {
        TQRBand& banda = ppCartaFrete.Bands(b);
        for (int e = 0; e < banda.ElementCount(); ++e) {
            TQRPrintable& elemento = banda.Elements(e);
            // Null for elements that are not labels; those can match by name only.
            const auto* rotulo = dynamic_cast<const TQRLabel*>(&elemento);
            // Tested first, so the title is hidden whatever comCiot says.
            if (elemento.Name == u"pplblcontrato")
                elemento.Enabled = false;
            else if (elemento.Name.startsWith(u"ppLogoEmpresa") || elemento.Name.startsWith(u"ppEmitente")
                     || (rotulo && kRotulos.contains(rotulo->Caption.trimmed())))
                elemento.Enabled = comCiot;
        }
    }
}

// A registration of blanks counts as none. With the option on, "123" shows the block and "  "
// hides it; with the option off the report is not touched.
void verificarCabecalhoCartaFrete(TQuickRep& ppCartaFrete, double emitente_id_entidade, const QString& registro_ciot)
{
    if (RetirarCabecalhoCartaFrete(emitente_id_entidade))
        exibirCabecalhoCartaFrete(ppCartaFrete, !registro_ciot.trimmed().isEmpty());
}

}  // namespace zelva::edoc
