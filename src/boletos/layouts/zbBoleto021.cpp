/*
 * Edits a fresh standard drawing, one logo in each header and a key label in the three grid parts,
 * and hands it to TBoleto, which builds the report from it. The changes must be made on the
 * drawing, because the report's elements are created from it.
 */
#include "boletos/layouts/zbBoleto021.h"

namespace zelva::boletos {
namespace {

DesenhoBoleto desenho021()
{
    DesenhoBoleto d = DesenhoPadrao();
    // The bank's logo alone in each header, where the name and the other
    // banks' logos were.
    struct Logo { const char* nome; int left, top, width, height; };
    const Logo logotipos[] = {{"imgNomeBancoEntregaBanestes", 2, 3, 136, 32},
                              {"imgNomeBancoBanestes1", 2, 2, 131, 32},
                              {"imgNomeBancoBanestes2", 1, 0, 132, 28},
                              {"imgNomeBancoBanestes3", 4, 5, 128, 26}};
    for (int i = 0; i < 4; ++i) {
        Parte& parte = d.parte(QString::fromLatin1(kPartesBoleto[i].nome));
        const QString nome = NomeNaParte("txtNomeBanco", kPartesBoleto[i]);
        std::erase_if(parte.elementos, [&nome](const Elemento& e) { return !e.logotipo.isEmpty() || e.nome == nome; });
        const Logo& l = logotipos[i];
        parte.elementos.insert(parte.elementos.begin(), logotipo(QString::fromLatin1(l.nome), QStringLiteral("021"), l.left,
                                                                 l.top, l.width, l.height, Esticada));
    }
    // The ASBACE key under the instructions, which make room for it.
    const int topos[] = {240, 236, 239};
    // The memo starts at 145 (141 in the registration part), so it now ends at 241, 237 and 240,
    // about where the key starts; its standard height of 105 would run through the key.
    const int alturas[] = {96, 96, 95};
    for (int i = 0; i < 3; ++i) {
        Parte& parte = d.parte(QString::fromLatin1(kPartesGrade[i].nome));
        parte[NomeNaParte("txtInstrucoes", kPartesGrade[i])].height = alturas[i];
        // The keys are numbered by grid order, not by suffix: the payer's receipt holds
        // txtChaveASBACE1.
        parte.insere(rotulo(QStringLiteral("txtChaveASBACE%1").arg(i + 1), 5, topos[i], 504, 11, 6, Negrito),
                     NomeNaParte("lblOutrasDeducoes", kPartesGrade[i]));
    }
    return d;
}

}  // namespace

TBoleto021::TBoleto021() : TBoleto(desenho021(), true) {}

}  // namespace zelva::boletos
