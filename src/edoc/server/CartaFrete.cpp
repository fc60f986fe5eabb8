/*
 * Decides whether a CT-e gets a freight letter and with what wording, reads the carrier's and
 * user's rights from the database, writes print records and switches the issuer block of a laid
 * out report. The functions keep no state between them: the caller carries the CIOT, the issuer id
 * and the printed flag from one to the next. The two permission queries take any returned row as a
 * yes. The block is switched by element name and caption, so the report must hold its elements
 * first.
 */
#include "edoc/server/CartaFrete.h"

#include "platform/database/Query.h"
#include "platform/report/Report.h"

namespace zelva::edoc {

TextosCartaFrete textosCartaFrete(const QString& registroCiot)
{
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    TextosCartaFrete textos;
    if (!registroCiot.isEmpty()) {
        const QStringList contrato{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                   QStringLiteral("REGISTRO NO CIOT: ") + registroCiot};
        textos.memo1 = contrato;
        textos.memo2 = contrato;
        textos.memo3 = contrato;
        textos.titulo = QStringLiteral("CONTRATO DE TRANSPORTES");
        textos.subtitulo = QStringLiteral("RODOVIÁRIO DE BENS");
        return textos;
    }
    textos.memo3 = {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                    QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")};
    textos.memo1 = {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                    QStringLiteral("PLACA E DADOS DO MOTORISTA")};
    textos.memo2 = {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")};
    // subtitulo stays empty on this path; only a letter with a CIOT fills it.
    textos.titulo = QStringLiteral("CARTA FRETE");
    return textos;
}

DestinoCartaFrete destinoCartaFrete(const QString& situacao, int formaEmissao, bool impressa)
{
    // Either condition alone lets the letter through: situation "A" with any emission form, or a
    // form other than 1 with any situation. So ("X", 1, true) gives Nenhum, while ("X", 2, true)
    // gives Reimpressao.
    if (situacao != u"A" && formaEmissao == 1)
        return DestinoCartaFrete::Nenhum;
    return impressa ? DestinoCartaFrete::Reimpressao : DestinoCartaFrete::PrimeiraImpressao;
}

QString avisoCTeNaoAutorizado(const QString& numero)
{
    return QStringLiteral("O CT-e ") + numero
           + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique.");
}

bool permiteSegundaViaCartaFrete()
{
    TQuery q(QStringLiteral("Data_Base"));
    // USER is the user of the database session, so the right follows the connection and not a name
    // passed by the caller.
    q.SQL.Add(QStringLiteral("SELECT 1 FROM ZELVA_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = TRIM(USER)"));
    q.Open();
    return !q.IsEmpty();
}

void registrarImpressaoCartaFrete(double sequencialCartaFrete)
{
    TQuery q(QStringLiteral("Data_Base"));
    // Every call inserts a new row with its own sequence value, so a reprint adds a record and
    // leaves the earlier ones untouched.
    q.SQL.Add(
        QStringLiteral("INSERT INTO ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO"
                       " (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)"
                       " VALUES (ZELVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO.NEXTVAL, :ID_CTE_CARTA_FRETE, USER, SYSDATE)"));
    q.ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetAsFloat(sequencialCartaFrete);
    q.ExecSQL();
}

QString perguntaReimpressaoCartaFrete(const QStringList& numeros)
{
    // For the numbers 12 and 15 the list reads "[12, 15]"; the carriage return puts the question
    // on its own line.
    return QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.")
           + u'\r' + QStringLiteral("Deseja reimprimir?");
}

bool retirarCabecalhoCartaFrete(double emitenteIdEntidade)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("SELECT 1 FROM ZELVA_VEN.PARAMETROS"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = :EMITENTE AND RETIRAR_CABECALHO_CARTA_FRETE = 1"));
    q.ParamByName(QStringLiteral("EMITENTE")).SetAsFloat(emitenteIdEntidade);
    q.Open();
    return !q.IsEmpty();
}

namespace {

// Sets Enabled to true as well as false, so a letter that shows the block brings back what the
// previous letter on the same report hid. Elements that match no test keep their state.
void mostrarCabecalhoCartaFrete(TQuickRep& ppCartaFrete, bool bloco, bool contrato)
{
    // Compared whole, after trimming, with case and accents: the subtitle "RODOVIÁRIO DE BENS" of
    // a CIOT letter is not matched.
    static const QStringList kRotulos{QStringLiteral("ADIANTAMENTO DE FRETE"), QStringLiteral("MOTORISTA"),
                                      QStringLiteral("RODOVIARIO DE BENS")};
    for (int b = 0; b < ppCartaFrete.BandCount(); ++b) {
        TQRBand& banda = ppCartaFrete.Bands(b);
        for (int e = 0; e < banda.ElementCount(); ++e) {
            TQRPrintable& elemento = banda.Elements(e);
            // Null for anything but a label, which is then matched by its name alone.
            const auto* rotulo = dynamic_cast<const TQRLabel*>(&elemento);
            if (elemento.Name.startsWith(u"pplblcontrato"))
                elemento.Enabled = contrato;
            else if (elemento.Name.startsWith(u"ppLogoEmpresa") || elemento.Name.startsWith(u"ppEmitente")
                     || (rotulo && kRotulos.contains(rotulo->Caption.trimmed())))
                elemento.Enabled = bloco;
        }
    }
}

}  // namespace

void exibirCabecalhoCartaFrete(TQuickRep& ppCartaFrete, bool comCiot)
{
    mostrarCabecalhoCartaFrete(ppCartaFrete, comCiot, false);
}

void verificarCabecalhoCartaFrete(TQuickRep& ppCartaFrete, double emitenteIdEntidade, const QString& registroCiot)
{
    // Each letter of a run decides for itself: the run may hold letters of
    // other carriers.
    if (retirarCabecalhoCartaFrete(emitenteIdEntidade))
        exibirCabecalhoCartaFrete(ppCartaFrete, !registroCiot.trimmed().isEmpty());
    else
        mostrarCabecalhoCartaFrete(ppCartaFrete, true, true);
}

}  // namespace zelva::edoc
