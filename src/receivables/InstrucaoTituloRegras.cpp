/*
 * Decides how an instruction's complement is typed, whether its row may be deleted or changed, and
 * which message a refusal shows. The functions work on values passed in and keep no state, so the
 * caller must read those values afresh before asking.
 */
#include "receivables/InstrucaoTituloRegras.h"

#include <cmath>

namespace zelva {

ComplementoInstrucao ComplementoPorTipo(int complemento, const QString& tipoComplemento)
{
    ComplementoInstrucao r;
    // A type that takes no complement gets the "." at once, whatever tipoComplemento says.
    if (complemento != 1) {
        r.ponto = true;
        return r;
    }
    r.editavel = true;
    if (tipoComplemento == QLatin1String("D"))
        r.mascara = QStringLiteral("00/00/9999");  // 99/99/0000, in the edit's notation
    else if (tipoComplemento == QLatin1String("V")) {
        r.ponto = true;
        r.somenteLeitura = true;
    }
    return r;
}

bool ObservacaoInstrucaoRola(const QString& observacao) { return observacao.size() > 500; }

QString TextoInstrucaoDevolucao()
{
    return QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                          "(Devolução Financeira) para efetuar a manutenção da instrução.");
}

QString TextoSemPermissaoInstrucao(const QString& usuario, const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + usuario
           + QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao
           + QStringLiteral("\".  Por favor, verifique");
}

// The creation order is checked before the goods return, so a row failing both gets the order
// message. Without an ultimaCriacao the order check is skipped.
std::optional<QString> RecusaExclusaoInstrucao(bool atualizaTitulo, std::optional<TDateTime> ultimaCriacao,
                                              TDateTime criacaoLinha, bool deDevolucao)
{
    // Creation times are kept to the second.
    constexpr TDateTime meioSegundo = 0.5 / 86400.0;
    // Times count in days, so exact equality could fail on rounding. One second is about 0.0000116
    // and is refused; half a second, about 0.0000058, is the tolerance.
    if (atualizaTitulo && ultimaCriacao && std::abs(*ultimaCriacao - criacaoLinha) > meioSegundo)
        return QStringLiteral(
            "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
            "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
            "excluída.");
    if (deDevolucao)
        return TextoInstrucaoDevolucao();
    return std::nullopt;
}

BotoesInstrucao EstadoBotoesInstrucao(const LinhaInstrucao& linha, int aprovacaoPagamento)
{
    BotoesInstrucao b;
    if (!linha.existe)
        return b;
    b.exclui = linha.sequencialRetorno.isNull() && linha.numeroRemessa.isNull();
    // Changing is blocked only when approval is in use, the row needs it and its state is "A".
    b.modifica = aprovacaoPagamento == 0 || linha.necessitaAprovacao != 1 || linha.situacaoAprovacao != QLatin1String("A");
    return b;
}

}  // namespace zelva
