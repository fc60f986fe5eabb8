/*
 * Composes the cheque texts from their arguments alone, with no database access and no state kept
 * between calls. The amount in words is walked position by position by caminha, and
 * LinhasExtensoCheque continues the second line where the first stopped. The copy sheet is a flat
 * list of lines whose page length depends on exact line counts, so an added or removed line shifts
 * what follows it on the paper.
 */
#include "boletos/cheques/ChequeTextos.h"

#include <algorithm>

#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/validators/Extenso.h"

namespace zelva {
namespace {

// The last position of the words a cheque's two lines hold.
constexpr int kUltimaPosicao = 110;

// fechada means the closing parenthesis is written and no words are left for the second line;
// comAsteriscos tells whether padding came before it.
struct Passo {
    QString texto;
    bool fechada = false;
    bool comAsteriscos = false;
};

// The walk over the positions of the words from the start: a position
// inside the words adds its character, the first past the end nothing, the
// second closes the line with asterisks up to the pad limit and ")".
Passo caminha(const QString& palavras, int inicio, int limite, int preenchimento)
{
    Passo passo;
    const int tamanho = int(palavras.size());
    int alem = 0;
    // Positions count from 1. With 20 letters and both limits 55, position 21 adds nothing and
    // position 22 closes with 55 - 22 = 33 asterisks and the parenthesis. With 54 letters just
    // position 55 is past the end, so the line stays open and the next one closes it.
    for (int p = inicio; p <= limite && alem < 2; ++p) {
        if (p <= tamanho) {
            passo.texto += palavras.at(p - 1);
            continue;
        }
        if (++alem == 2) {
            // With figures in front, the second line's pad limit lies below its last position, so
            // the difference can go negative.
            const int asteriscos = std::max(0, preenchimento - p);
            passo.texto += QString(asteriscos, u'*') + u')';
            passo.fechada = true;
            passo.comAsteriscos = asteriscos > 0;
        }
    }
    return passo;
}

QString alinhaDireita(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', false); }

}  // namespace

ExtensoCheque LinhasExtensoCheque(const QString& palavras, bool comValor, const QString& valorFormatado)
{
    ExtensoCheque linhas;
    const int n = int(valorFormatado.size());
    // The figures take n characters plus three parentheses: for 1.850,00 n is 8, the words get 44,
    // and 11 + 44 makes the same 55.
    const int limite1 = comValor ? 52 - n : 55;
    const Passo primeira = caminha(palavras, 1, limite1, limite1);
    linhas.linha1 = (comValor ? u'(' + valorFormatado + QStringLiteral(")(") : QStringLiteral("(")) + primeira.texto;
    if (primeira.fechada) {
        const int asteriscos = (comValor ? 57 : 54) + (primeira.comAsteriscos ? 0 : 1);
        linhas.linha2 = u'(' + QString(asteriscos, u'*') + u')';
    } else {
        linhas.linha2 = caminha(palavras, limite1 + 1, kUltimaPosicao, comValor ? 107 - n : kUltimaPosicao).texto;
    }
    linhas.cabe = palavras.size() <= kUltimaPosicao;
    return linhas;
}

// Not for passing to LinhasExtensoCheque, which puts its own parentheses around the bare figures.
QString ValorCheque(Currency valor) { return u'(' + FormatNumberMask(valor, QStringLiteral("###,###,##0.00")) + u')'; }

QString NominalCheque(const QString& nominal)
{
    return nominal.size() >= 55 ? nominal : nominal + QString(55 - nominal.size(), u'*');
}

QString PegaMesExtensoCheque(int mes) { return PegaMesExtenso(mes); }
QString PegaMesExtensoRecibo(int mes) { return PegaMesExtenso(mes).toUpper(); }

qint64 ProximoNumeroCheque(const QStringList& documentos)
{
    qint64 maior = 0;
    for (const QString& documento : documentos) {
        const QString numero = documento.trimmed();
        // Eighteen digits fit in a qint64 with room for the + 1 below, so neither the conversion
        // nor the sum can overflow.
        if (numero.isEmpty() || numero.size() > 18 || SomenteNumeros(numero) != numero)
            continue;
        maior = std::max(maior, numero.toLongLong());
    }
    return maior + 1;
}

QString TextoVerso(const std::vector<TituloVerso>& titulos)
{
    QStringList itens;
    for (const TituloVerso& t : titulos) {
        const QString banco = t.numeroBanco.trimmed();
        const bool semBanco = banco == QLatin1String(".") || banco == QLatin1String("-");
        itens << t.especie.trimmed() + u'-' + (semBanco ? t.numero.trimmed() : banco);
    }
    return itens.join(QStringLiteral(", "));
}

QStringList FolhaCopiaCheque(const CopiaCheque& cheque, int copia, const TExtenso& extenso)
{
    constexpr int kLinhasPorPagina = 14;
    QStringList folha;
    int pagina = 1;
    const QString linhaBanco = Espacos(12) + cheque.nomeBanco.left(40);
    const QString linhaAgencia = Espacos(12) + cheque.agencia + Espacos(44) + cheque.data;
    const QString linhaNominal = Espacos(29) + cheque.nominal.left(45);
    const QString linhaIgual = QStringLiteral("     ") + QString(69, u'=');
    const QString palavras = extenso.Texto(cheque.valor).toUpper();
    // pagina is captured by reference, so for copy 1 the same call gives 1/1 on the first page and
    // 1/2 after the increment below.
    const auto numeroCopia = [&] { return QString::number(copia) + u'/' + QString::number(pagina); };

    folha << Espacos(46) + QStringLiteral("Copia: ") + numeroCopia();
    folha << linhaBanco << linhaAgencia << QString() << QString();
    folha << Espacos(8) + alinhaDireita(cheque.documento, 10) + Espacos(30)
                 + FormatNumberMask(cheque.valor, QStringLiteral("#,###,##0.00"));
    folha << QString();
    folha << Espacos(7) + palavras.left(65);
    folha << Espacos(7) + palavras.mid(65, 100);
    folha << QString() << linhaNominal << linhaIgual;

    const int total = int(cheque.linhas.size());
    int noBloco = 0;
    for (int i = 0; i < total; ++i) {
        // The fifteenth title (i = 14) opens page 2; a cheque with exactly 14 stays on one page.
        if (i > 0 && i % kLinhasPorPagina == 0) {
            ++pagina;
            for (int k = 0; k < 4; ++k)
                folha << QString();
            folha << QStringLiteral("       CONTINUA NA PROXIMA COPIA");
            for (int k = 0; k < 3; ++k)
                folha << QString();
            folha << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: ") + numeroCopia();
            folha << linhaBanco << linhaAgencia;
            for (int k = 0; k < 8; ++k)
                folha << QString();
            folha << linhaNominal << linhaIgual;
            noBloco = 0;
        }
        const LinhaCopia& l = cheque.linhas[std::size_t(i)];
        folha << QStringLiteral("   ") + alinhaDireita(l.especie, 5) + u' ' + alinhaDireita(l.numero, 8) + u' '
                     + l.razaoSocial + u' '
                     + alinhaDireita(FormatNumberMask(l.valorLiquido, QStringLiteral("#,###,##0.00")), 12);
        ++noBloco;
    }
    // Fills the last page to 34 lines: the first page has 12 before its titles and 12 + 22 = 34, a
    // continuation has 13 and 13 + 21 = 34. With 20 titles, 6 fall on page 2 and 15 blanks follow.
    const int vazias = total <= kLinhasPorPagina ? 22 - total : 21 - noBloco;
    for (int k = 0; k < vazias; ++k)
        folha << QString();
    return folha;
}

}  // namespace zelva
