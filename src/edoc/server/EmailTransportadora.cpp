/*
 * Queues e-mails that tell carriers which notes of a loading list they are to take. The authorised
 * notes of the selection are listed under key 15, and one ordered query widens them to all
 * authorised notes of the same loading lists whose carrier wants the e-mail. The rows are walked
 * once, gathering consecutive ones of the same loading list and carrier into a group that becomes
 * one message. A group is opened from its first row, grows by a block of text per note, and is
 * closed by queuing one notification per address and resetting itself.
 */
#include "edoc/server/EmailTransportadora.h"

#include <memory>
#include <vector>

#include "frame/NotificationQueue.h"
#include "frame/NotificationRules.h"
#include "frame/SqlRoutines.h"
#include "platform/core/DisplayFormat.h"

namespace zelva::edoc {
namespace {

// The query below has the same 15 written in its text, so the two must change together.
constexpr int kChaveNotasTransportadora = 15;

// Every authorised note of each loading list that holds a note of key 15,
// by the carrier that takes it; the carrier wants the e-mail.
const char* const kSqlTransportadora =
    "SELECT NF.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, ET.E_MAIL, NS.SEQUENCIAL_PEDIDO,\n"
    "       NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NF.PESO_BRUTO, NF.VALOR_TOTAL, R.PLACA_VEICULO,\n"
    "       T.RAZAO_SOCIAL, NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA\n"
    "  FROM ZELVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NF.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE NF.SITUACAO = 'A'\n"
    "   AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1\n"
    "   AND NF.SEQUENCIAL_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO FROM ZELVA_NFE.NOTA_FISCAL S\n"
    "                                   WHERE S.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = "
    "15))\n"
    " ORDER BY NF.SEQUENCIAL_ROMANEIO DESC, T.SEQUENCIAL_TRANSPORTADORA, NS.NOTA_SAIDA, NF.ID_NOTA_FISCAL";

const char* const kSqlAutoTexto =
    "SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM ZELVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO";

// One row per address of the carrier's entity, with the company's sender.
const char* const kSqlDadosEmailTransp =
    "SELECT EE.EMAIL DESTINO, EM.EMAIL_FATURAMENTO REMETENTE, EM.RAZAO_SOCIAL\n"
    "  FROM ZELVA_VEN.TRANSPORTADORA T\n"
    "  JOIN ZELVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
    "   AND TRIM(EE.EMAIL) IS NOT NULL\n"
    " ORDER BY EE.ID_ENTIDADE_EMAIL";

const char* const kCrLf = "\r\n";

QString textoCampo(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

}  // namespace

// One message in the making. The loading list and carrier identify it, and an empty romaneio means
// that no group is open.
struct TEmailTransportadora::Grupo {
    QString romaneio;
    QString transportadora;
    QString razaoSocialTransportadora;
    QString assunto;
    QString mensagem;
    QString lista;
    QVariant idProcesso;
    bool temAutoTexto = false;
    // The sender is the company's and repeats for each address, because both come from the same
    // query row.
    struct Endereco {
        QString destino;
        QString remetente;
    };
    std::vector<Endereco> enderecos;
    // The note the notifications are kept under: one of the group's own.
    QVariant idNota;
    QVariant codigoEmpresa;
    // Counts the notes in this message, not in the loading list; it starts again when a long list
    // is split.
    int notas = 0;
};

// The query's order by loading list and carrier is what lets one pass do the grouping. If list 900
// has notes 1 and 2 for carrier 7 and note 3 for carrier 8, two messages result: one with notes 1
// and 2, one with note 3.
void TEmailTransportadora::enviar(TQuery& selecao)
{
    // Emptied at the start because a run leaves its own notes listed there when it ends.
    LimpaClausulaIn(kChaveNotasTransportadora);
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (textoCampo(selecao, "SITUACAO") == QLatin1String("A"))
            InsereClausulaIn(kChaveNotasTransportadora,
                             selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());

    TQuery notas(QStringLiteral("Data_Base"));
    notas.SQL.SetText(QString::fromLatin1(kSqlTransportadora));
    notas.Open();
    // With no carrier to notify, the run ends without a line in the log.
    if (notas.IsEmpty())
        return;
    m_log.exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."), CorLog::Preto);

    Grupo grupo;
    notas.First();
    while (!notas.Eof()) {
        if (grupo.romaneio.isEmpty())
            abrirGrupo(grupo, notas);
        grupo.lista +=
            QStringLiteral("     Pedido: ") + textoCampo(notas, "SEQUENCIAL_PEDIDO") + kCrLf
            + QStringLiteral("     Nota: ") + textoCampo(notas, "NOTA_SAIDA") + kCrLf + QStringLiteral("     Data: ")
            + FormatDateMask(notas.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(),
                             QStringLiteral("dd/mm/yyyy"))
            + kCrLf + QStringLiteral("     Chave de Acesso: ") + textoCampo(notas, "CHAVE_ACESSO") + kCrLf
            + QStringLiteral("     Peso Bruto: ")
            + FormatNumberMask(notas.FieldByName(QStringLiteral("PESO_BRUTO")).AsDecimal(), QStringLiteral("#,##0.000"))
            + QStringLiteral(" Kg ") + kCrLf + QStringLiteral("     Valor Total: R$ ")
            + notas.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency().formatado() + kCrLf + kCrLf;
        // Overwritten by each note, so the notifications end up under the last note of the group.
        grupo.idNota = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
        grupo.codigoEmpresa = notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        ++grupo.notas;
        // Moves on before comparing, so the test below looks at the next row while grupo still
        // holds the current one. At the end of the rows the fields are not read.
        notas.Next();
        const bool mesmaLista = !notas.Eof() && textoCampo(notas, "SEQUENCIAL_ROMANEIO") == grupo.romaneio
                                && textoCampo(notas, "SEQUENCIAL_TRANSPORTADORA") == grupo.transportadora;
        if (mesmaLista && grupo.notas < kNotasPorEmail)
            continue;
        // Reaching this point with the same list means the limit per message was hit and notes
        // remain. Twice the limit plus one notes give three messages, the first two ending in this
        // mark; a list of exactly the limit gets none.
        if (mesmaLista)
            grupo.lista += QStringLiteral("CONTINUE...");
        fecharGrupo(grupo);
    }
    m_log.exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."), CorLog::Preto);
}

// Takes its data from the current row, so it must run before the cursor moves past the group's
// first note.
void TEmailTransportadora::abrirGrupo(Grupo& grupo, TQuery& notas)
{
    grupo.romaneio = textoCampo(notas, "SEQUENCIAL_ROMANEIO");
    grupo.transportadora = textoCampo(notas, "SEQUENCIAL_TRANSPORTADORA");
    grupo.razaoSocialTransportadora = textoCampo(notas, "RAZAO_SOCIAL");

    TQuery autoTexto(QStringLiteral("Data_Base"));
    autoTexto.SQL.SetText(QString::fromLatin1(kSqlAutoTexto));
    autoTexto.ParamByName(QStringLiteral("ID_AUTO_TEXTO"))
        .SetValue(notas.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value());
    autoTexto.Open();
    // A missing text is only noted here; fecharGrupo reports it once the group's rows have been
    // consumed.
    grupo.temAutoTexto = !autoTexto.IsEmpty();

    TQuery dados(QStringLiteral("Data_Base"));
    dados.SQL.SetText(QString::fromLatin1(kSqlDadosEmailTransp));
    dados.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    dados.ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsString(grupo.transportadora);
    dados.Open();
    for (dados.First(); !dados.Eof(); dados.Next())
        grupo.enderecos.push_back({textoCampo(dados, "DESTINO").trimmed(), textoCampo(dados, "REMETENTE").trimmed()});

    // The tag for the list of notes is absent because the list is still empty at this point;
    // fecharGrupo fills it in. The company's name comes from the address query and is blank when
    // there are no addresses, a case in which nothing is sent.
    const std::vector<TTag> marcadores{
        {QStringLiteral("<placa_veiculo>"), textoCampo(notas, "PLACA_VEICULO")},
        {QStringLiteral("<sequencial_romaneio>"), grupo.romaneio},
        {QStringLiteral("<razao_social_empresa>"), dados.IsEmpty() ? QString() : textoCampo(dados, "RAZAO_SOCIAL")},
        {QStringLiteral("<razao_social_transportadora>"), grupo.razaoSocialTransportadora},
    };
    // The subject gets these tags alone, so a list tag placed there would not be filled in.
    grupo.assunto = SubstituiVariavelMensagem(marcadores, textoCampo(autoTexto, "ASSUNTO"));
    grupo.mensagem = SubstituiVariavelMensagem(marcadores, textoCampo(autoTexto, "MENSAGEM"));
    grupo.idProcesso = autoTexto.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value();
}

// A missing text is checked before missing addresses, so a carrier lacking both gets only the
// first message. Neither case stops the run: the group is dropped and the next one is handled.
void TEmailTransportadora::fecharGrupo(Grupo& grupo)
{
    const QString mensagem =
        SubstituiVariavelMensagem({{QStringLiteral("<lista_dados_notas>"), grupo.lista}}, grupo.mensagem);
    if (!grupo.temAutoTexto) {
        m_log.exibirLog(QStringLiteral("Texto de E-mail da Transportadora (") + grupo.razaoSocialTransportadora
                            + QStringLiteral(") não configurado!"),
                        CorLog::Vermelho);
    } else if (grupo.enderecos.empty()) {
        m_log.exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (") + grupo.razaoSocialTransportadora
                            + QStringLiteral(") configurado!"),
                        CorLog::Vermelho);
    } else {
        int enviados = 0;
        for (const Grupo::Endereco& endereco : grupo.enderecos) {
            // Each address gets a list with a single notification, so the count returned speaks
            // for that address alone and one failure does not hide the others.
            std::vector<std::unique_ptr<TNotificacoes>> lista;
            auto n = std::make_unique<TNotificacoes>();
            n->idProcesso = grupo.idProcesso;
            n->remetente = endereco.remetente;
            n->destinatario = endereco.destino;
            n->assunto = grupo.assunto;
            n->mensagem = mensagem;
            // Table and key tie the notification to a note of the group, the one left in idNota.
            n->tabela = QStringLiteral("ZELVA_NFE.NOTA_FISCAL");
            n->chave = grupo.idNota;
            n->codigoEmpresa = grupo.codigoEmpresa;
            lista.push_back(std::move(n));
            if (GravaNotificacoes(lista).geradas > 0)
                ++enviados;
            else
                m_log.exibirLog(
                    QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"),
                    CorLog::Vermelho);
        }
        // One accepted address is enough for the success line. With three addresses and one
        // failure, the log shows one red line and one green.
        if (enviados > 0)
            m_log.exibirLog(QStringLiteral("E-mail do Romaneio (") + grupo.romaneio
                                + QStringLiteral(") enviado para Transportadora (") + grupo.razaoSocialTransportadora
                                + QStringLiteral(")."),
                            CorLog::Verde);
    }
    // Emptying romaneio is what makes enviar open a new group on the next row. Without it, the
    // following notes would be added to the message just sent, under the old carrier.
    grupo = Grupo{};
}

}  // namespace zelva::edoc
