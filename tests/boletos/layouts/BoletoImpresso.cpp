/*
 * Builds a demonstration title, fills a layout with it and prepares the pages, then finds printed
 * elements in them by name. The layout and its pages stay together in one Impresso, which the item
 * pointers must not outlive.
 */
#include "BoletoImpresso.h"

#include <QDate>

namespace zelva::boletos::teste {

TzbTitulo titulo(const char* banco)
{
    DadosDemonstracao dados;
    dados.banco = QString::fromLatin1(banco);
    dados.vencimento = fromQDate(QDate(2026, 12, 16));
    dados.valor = Currency::fromCents(123456);
    dados.nossoNumero = QStringLiteral("123456");
    dados.agencia = QStringLiteral("1234");
    dados.conta = QStringLiteral("5678");
    dados.carteira = QStringLiteral("09");
    dados.comprovanteEntrega = true;
    dados.fichaRegistro = true;
    return TituloDemonstracao(dados);
}

const ReportItem* Impresso::item(const QString& elemento) const
{
    // Pages are searched in order, so an element found on two pages gives the one on the earlier
    // page.
    for (const ReportPage& pagina : paginas.pages)
        if (const ReportItem* i = pagina.Find(elemento))
            return i;
    return nullptr;
}

QString Impresso::texto(const QString& elemento) const
{
    const ReportItem* i = item(elemento);
    return i ? i->text : QString();
}

Impresso imprime(TzbTitulo titulo, LeiauteBoleto leiaute)
{
    Impresso impresso;
    impresso.boleto = PreparaLeiaute(titulo, leiaute);
    impresso.paginas = impresso.boleto->QuickRep.Prepare();
    return impresso;
}

}  // namespace zelva::boletos::teste
