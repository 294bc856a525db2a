#include "classification/moltiplicatori.h"

#include "classification/multipliers_controls.h"
#include "common/call_rule.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/classification_file.h"
#include "contest/classification_order.h"
#include "contest/classification_rows.h"
#include "contest/coerenza_archivi.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/pool_senza_righe.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe::classification {

namespace fs = std::filesystem;

namespace {

// The backup's name: the chosen file's name with its last three characters replaced by "org".
fs::path nome_backup(const fs::path& scelto) {
    std::string nome = scelto.filename().string();
    nome = nome.substr(0, nome.size() >= 3 ? nome.size() - 3 : 0) + "org";
    return scelto.parent_path() / nome;
}

} // namespace

namespace msg_molt {

std::string moltiplicatore_fuori_misura(std::string_view call, int moltiplicatore) {
    return " La stazione " + std::string(call) + " ha " + std::to_string(moltiplicatore) +
           " moltiplicatori (province diverse collegate),\r ma la classifica ne pu\xF2 scrivere al massimo " +
           std::to_string(kMoltiplicatoreMassimo) +
           " (due colonne).\r La sua riga non \xE8 stata aggiornata.";
}

std::string salvataggio_fuori_misura(const std::vector<std::string>& call) {
    std::string elenco;
    for (const std::string& c : call)
        elenco += (elenco.empty() ? "" : ", ") + c;
    return std::string(kSalvataggioNonConsentito) + "\r Pi\xF9 di " + std::to_string(kMoltiplicatoreMassimo) +
           " moltiplicatori, che la classifica non pu\xF2 scrivere: " + elenco + "\r" +
           std::string(kClassificaFalsata);
}

} // namespace msg_molt

const std::vector<std::string_view>& Moltiplicatori::PoolLetto::della_stazione(std::string_view call) const {
    static const std::vector<std::string_view> nessuna;
    const auto it = per_titolare.find(call);
    return it == per_titolare.end() ? nessuna : it->second;
}

bool Moltiplicatori::coerenza_in_ordine(std::string_view conseguenza, const std::string* classifica,
                                        std::string_view call, const FileIdentity* identita_lista) {
    const ArchiviRichiesti richiesti = ArchiviRichiesti::del_passo(Passo::Punteggio, categoria_);
    // The files watched, named once per category.
    if (sorvegliati_.first != categoria_)
        sorvegliati_ = {categoria_, richiesti.file_sorvegliati(paths_)};
    std::vector<FileIdentity> ora = identita_di(sorvegliati_.second);
    const auto lista_come_era = [&] {
        if (call.empty())
            return true;
        const fs::path lista = percorso_lista_errori(paths_, categoria_, call);
        const auto it = pool_->liste.find(lista.string());
        return it != pool_->liste.end() &&
               it->second == (identita_lista ? *identita_lista : file_identity(lista));
    };
    if (!classifica && pool_ && pool_->categoria == categoria_ && pool_->identita == ora && lista_come_era())
        return true;
    pool_.reset();
    CoerenzaArchivi coerenza(paths_);
    const fs::path percorso_cla = *percorso_classifica(paths_, categoria_);
    if (classifica)
        coerenza.gia_letto(percorso_cla, {std::make_shared<const std::string>(*classifica), true});
    if (!archivi_coerenti(coerenza, richiesti, dialogs_, conseguenza))
        return false;
    auto letto = std::make_unique<PoolLetto>();
    letto->categoria = categoria_;
    letto->identita = std::move(ora);
    // The error lists the check found coherent with their rows, as they are now.
    if (const auto cla = coerenza.contenuto(percorso_cla); cla && cla->trovato && cla->byte)
        for (const std::string_view riga : split_line_views(*cla->byte))
            if (riga.size() >= kLunghezzaRigaCla) {
                const fs::path lista = percorso_lista_errori(paths_, categoria_, call_di_riga(riga));
                letto->liste.emplace(lista.string(), file_identity(lista));
            }
    const fs::path percorso_pool = store_paths(paths_, categoria_).somma_qso;
    const auto pool = coerenza.contenuto(percorso_pool);
    letto->byte = pool && pool->byte ? pool->byte : std::make_shared<const std::string>();
    // The check found every line a QSO line of its station, as the check split them: each is filed under its
    // titolare, looked up when the titolare changes (a station's lines stand together).
    {
        std::string_view ultimo;
        std::vector<std::string_view>* linee = nullptr;
        for (const std::string_view riga : coerenza.righe(percorso_pool)) {
            if (riga.size() <= kCodaSommaQso)
                continue;
            const std::string_view titolare = call_di_pool(riga);
            if (linee == nullptr || titolare != ultimo) {
                ultimo = titolare;
                linee = &letto->per_titolare[rtrim_view(titolare)];
            }
            linee->push_back(riga);
        }
    }
    pool_ = std::move(letto);
    return true;
}

Moltiplicatori::Moltiplicatori(const ContestPaths& paths, ImpostazioniPunteggio impostazioni,
                               Dialogs& dialogs, Screen& screen)
    : paths_(paths), impostazioni_(std::move(impostazioni)), dialogs_(dialogs), screen_(screen) {}

std::string Moltiplicatori::voce(std::size_t i) const {
    if (i == 0)
        return voce_intestazione(righe_[0]);
    if (posti_[i] == 0)
        return righe_[i];
    return righe_[i] + "  " + std::to_string(posti_[i]);
}

std::vector<std::string> Moltiplicatori::voci() const {
    std::vector<std::string> v;
    v.reserve(righe_.size());
    for (std::size_t i = 0; i < righe_.size(); ++i)
        v.push_back(voce(i));
    return v;
}

std::string Moltiplicatori::contenuto_lista() const {
    std::string out;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        out += i == 0 ? righe_[i] : cut(righe_[i], kLarghezzaVoce);
        out += "\r\n";
    }
    return out;
}

void Moltiplicatori::segnala(const std::exception& e, int linea) {
    dialogs_.message(errore_imprevisto(e, linea, msg_molt::kCoda, file_classifica_.string()));
}

Moltiplicatori::EsitoCarica Moltiplicatori::carica() {
    const auto scelto = dialogs_.open_file({paths_.field_day().string(),
                                            std::string(msg_molt::kFiltro),
                                            {},
                                            std::string(msg_molt::kTitoloDialogo)});
    if (!scelto)
        return EsitoCarica::Annullato;
    // The session of the last load ends here: a kill from now on brings back what this load reads.
    chiudi_sessione();
    if (!cartella_riservata(paths_, dialogs_))
        return EsitoCarica::Fallito;
    const fs::path percorso(*scelto);
    const std::string nome = percorso.filename().string();
    categoria_ = nome.substr(0, std::min<std::size_t>(2, nome.size()));
    const auto errore = [&](const std::exception& e) {
        righe_.clear();
        posti_.clear();
        fuori_misura_.clear();
        dialogs_.message(errore_imprevisto(e, 1, msg_molt::kCoda, percorso.string()));
    };
    const auto esito = in_trap(errore, [&] {
        // Read once: the same bytes make the backup and the list.
        const std::string contenuto = read_bytes(percorso);
        // A classification whose stores disagree with one another is not taken in: nothing is written.
        const bool classifica = nome == names::kClassifica1A || nome == names::kClassifica2A;
        if (classifica && !coerenza_in_ordine(msg_molt::kNonCaricata, &contenuto)) {
            righe_.clear();
            posti_.clear();
            fuori_misura_.clear();
            file_classifica_ = percorso;
            contenuto_noto_.reset();
            return EsitoCarica::ArchiviRifiutati;
        }
        Transazione copia(paths_);
        copia.sostituisci(nome_backup(percorso), contenuto);
        copia.esegui();
        righe_.clear();
        posti_.clear();
        fuori_misura_.clear();
        file_classifica_ = percorso;
        contenuto_noto_.reset();
        if (!classifica) {
            dialogs_.message(msg_molt::kClassificaNonValida);
            return EsitoCarica::NonValida;
        }
        std::vector<std::string> righe;
        for (std::string_view l : split_line_views(contenuto)) {
            if (l.empty())
                continue;
            if (righe.empty() && !riga_intestazione(l)) {
                dialogs_.message(msg_molt::kFileCorrotto);
                return EsitoCarica::NonValida;
            }
            righe.push_back(righe.empty() ? std::string(l) : cut(l, kLarghezzaVoce));
        }
        righe_ = std::move(righe);
        posti_.assign(righe_.size(), 0);
        sessione_ = std::make_unique<PuntoDiRipristino>(paths_, percorso, contenuto);
        registra_scritto(contenuto);
        contenuto_noto_ = contenuto;
        cambiamenti_da_salvare_ = 0;
        return EsitoCarica::Caricata;
    });
    return esito.value_or(EsitoCarica::Fallito);
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::calcola(int indice, const OpzioniPunteggio& opzioni) {
    RisultatoCalcolo out;
    if (indice < 0 || static_cast<std::size_t>(indice) >= righe_.size())
        return out;
    const std::string& riga = righe_[static_cast<std::size_t>(indice)];
    if (riga_intestazione(riga)) {
        out.esito = Esito::Intestazione;
        return out;
    }
    if (indice == 0)
        return out;
    // A score is written as soon as it is computed: the folder's guard comes before anything is read, so that
    // a folder of the program that is a link or a file is named, not met as a file that cannot be read.
    if (!cartella_riservata(paths_, dialogs_)) {
        out.esito = Esito::Fallita;
        return out;
    }
    const std::string call = call_di_riga(riga);
    int linea = 1;
    const auto errore = [&](const std::exception& e) {
        // A multiplier that does not fit is no fault of the program: the window shows the station's figures,
        // then names it (listacall_Click).
        if (const auto* f = dynamic_cast<const MoltiplicatoreFuoriMisura*>(&e)) {
            out.risultato = f->risultato();
            out.esito = Esito::FuoriMisura;
            fuori_misura_.insert(static_cast<std::size_t>(indice));
            return;
        }
        segnala(e, linea);
        out.esito = Esito::Fallita;
    };
    in_trap(errore, [&] {
        if (opzioni.errore && !is_allowed_call(call)) {
            dialogs_.message(msg_molt::kCallNonAmmesso);
            out.esito = Esito::Fallita;
            return;
        }
        linea = 3;
        if (!is_known_category(categoria_))
            throw VolpeError(errnum::kFileNotFound, "no category pool for " + categoria_);
        const fs::path pool_path = store_paths(paths_, categoria_).somma_qso;
        // The station's error list, read first: the check below stands on it as it was read (read again
        // when the check found another one, changed meanwhile).
        const fs::path lista = percorso_lista_errori(paths_, categoria_, call);
        FileIdentity identita_lista;
        std::string byte_lista;
        bool lista_letta = false;
        for (int volta = 0;; ++volta) {
            lista_letta = try_read_bytes_into(lista, byte_lista, &identita_lista).has_value();
            // Stores that disagree, or a station whose lines the pool lost, would be scored as if its QSOs
            // were not there.
            if (!coerenza_in_ordine(msg_molt::kNonCalcolata, nullptr, call, &identita_lista)) {
                out.esito = Esito::Fallita;
                return;
            }
            // (Once read again, the list is taken as the check just found it.)
            const auto controllata = pool_->liste.find(lista.string());
            if (volta > 0 || controllata == pool_->liste.end() || controllata->second == identita_lista)
                break;
        }
        const std::vector<std::string_view>& linee = pool_->della_stazione(call);
        if (linee.empty() && stazione_con_qso(riga)) {
            dialogs_.message(msg_pool::stazioni_senza_righe({call}, pool_path, msg_molt::kNonCalcolata));
            out.esito = Esito::Fallita;
            return;
        }
        // The station's error list, as the check found it coherent with its row.
        std::optional<std::vector<std::string>> errori;
        if (opzioni.errore && lista_letta)
            errori = split_lines(byte_lista);
        linea = 4;
        out.risultato = calcola_stazione(riga, linee, errori, opzioni, impostazioni_);
    });
    if (out.esito == Esito::Fallita || out.esito == Esito::FuoriMisura)
        return out;
    fuori_misura_.erase(static_cast<std::size_t>(indice));
    righe_[static_cast<std::size_t>(indice)] = out.risultato.nuova_riga;
    posti_[static_cast<std::size_t>(indice)] = 0;
    out.esito = Esito::Calcolata;
    // (Under the guard this click took before it read anything.)
    const auto errore_scrittura = [&](const std::exception& e) { segnala(e, 8); };
    in_trap(errore_scrittura, [&] { scrivi_voce(static_cast<std::size_t>(indice)); });
    cambiamenti_da_salvare_ = 1;
    return out;
}

std::optional<std::string> Moltiplicatori::prendi_call_jolly(std::string_view digitato) {
    const auto call = call_jolly_ammesso(digitato);
    if (!call) {
        dialogs_.message(msg_contest::call_jolly_non_valido(digitato));
        return std::nullopt;
    }
    // The call is kept for the next start: only under the folder's guard.
    if (!cartella_riservata(paths_, dialogs_))
        return std::nullopt;
    const fs::path file = paths_.in_field_day(names::kStazioneJolly);
    const bool riuscito = in_trap(
        dialogs_, 10, msg_molt::kCoda, [&] { scrivi_call_jolly(paths_, *call); }, file.string());
    if (!riuscito)
        return std::nullopt;
    const bool cambiata = *call != impostazioni_.call_jolly;
    impostazioni_.call_jolly = *call;
    if (cambiata && righe_.size() > 1)
        dialogs_.message(msg_molt::kRicalcolaTutte);
    return call;
}

bool Moltiplicatori::ordina_e_salva(const OpzioniPunteggio& o) {
    if (righe_.empty()) {
        dialogs_.message(msg_molt::kCaricareClassifica);
        return false;
    }
    for (auto [spuntata, riga] :
         {std::pair{o.province, msg_molt::kProvinceDeselezionata},
          std::pair{o.call_fr, msg_molt::kFrDeselezionata}, std::pair{o.jolly, msg_molt::kJollyDeselezionata},
          std::pair{o.errore, msg_molt::kErroriDeselezionata}}) {
        if (!spuntata) {
            dialogs_.message(std::string(msg_molt::kSalvataggioNonConsentito) + "\r" + std::string(riga) +
                             "\r" + std::string(msg_molt::kClassificaFalsata));
            return false;
        }
    }
    if (!fuori_misura_.empty()) {
        std::vector<std::string> call;
        for (std::size_t i : fuori_misura_)
            call.push_back(call_di_riga(righe_[i]));
        dialogs_.message(msg_molt::salvataggio_fuori_misura(call));
        return false;
    }
    if (!cartella_riservata(paths_, dialogs_))
        return false;
    const auto errore = [&](const std::exception& e) { segnala(e, 4); };
    const auto esito = in_trap(errore, [&] {
        // Descending order by total, in the order of the exchange procedure: lines with equal totals are
        // never exchanged with each other, though an exchange with a third line may reverse them.
        std::vector<double> chiavi;
        chiavi.reserve(righe_.size());
        for (std::size_t i = 1; i < righe_.size(); ++i)
            chiavi.push_back(totale_di_riga(righe_[i]));
        std::vector<std::string> righe;
        righe.reserve(righe_.size());
        righe.push_back(righe_[0]);
        for (std::size_t k : ordine_per_scambi(chiavi))
            righe.push_back(cut(righe_[k + 1], kLarghezzaVoce));
        const std::string contenuto = join_crlf(righe);
        inizi_.clear();
        // The save is the operator's: made durable, file and folder, before the session keeps it.
        sostituisci_file(paths_, file_classifica_, contenuto);
        if (sessione_)
            sessione_->conferma(contenuto);
        righe_ = std::move(righe);
        registra_scritto(contenuto);
        posti_.resize(righe_.size());
        for (std::size_t i = 0; i < posti_.size(); ++i)
            posti_[i] = static_cast<int>(i);
        contenuto_noto_ = contenuto;
        cambiamenti_da_salvare_ = 0;
        return true;
    });
    return esito.value_or(false);
}

void Moltiplicatori::registra_scritto(const std::string& contenuto) {
    inizi_.clear();
    lunghezze_.clear();
    const FileIdentity ora = file_identity(file_classifica_, false);
    if (contenuto != contenuto_lista() || !ora.regular || ora.size != contenuto.size())
        return;
    scritto_ = ora;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const std::size_t lunghezza = i == 0 ? righe_[0].size() : std::min(righe_[i].size(), kLarghezzaVoce);
        inizi_.push_back(inizio);
        lunghezze_.push_back(lunghezza);
        inizio += lunghezza + 2;
    }
}

void Moltiplicatori::scrivi_tutto() {
    inizi_.clear();
    const std::string contenuto = contenuto_lista();
    write_bytes_atomic(file_classifica_, contenuto);
    registra_scritto(contenuto);
}

void Moltiplicatori::scrivi_voce(std::size_t indice) {
    // In place only while a session keeps the file's content: a write cut short by a kill is undone by the
    // next recovery as a whole rewrite would be.
    if (!sessione_ || indice == 0 || indice >= inizi_.size() || inizi_.size() != righe_.size() ||
        file_identity(file_classifica_, false) != scritto_) {
        scrivi_tutto();
        return;
    }
    // The entry alone when it keeps its length; else the entry and every entry after it, moved.
    const auto lunghezza = [&](std::size_t k) { return std::min(righe_[k].size(), kLarghezzaVoce); };
    const std::size_t fine = lunghezza(indice) == lunghezze_[indice] ? indice + 1 : righe_.size();
    std::string byte;
    for (std::size_t k = indice; k < fine; ++k) {
        byte.append(righe_[k], 0, lunghezza(k));
        byte += "\r\n";
    }
    const std::uintmax_t dimensione = fine == righe_.size() ? inizi_[indice] + byte.size() : scritto_.size;
    FileDescriptor f = FileDescriptor::open(file_classifica_, O_WRONLY | O_NONBLOCK);
    struct stat st {};
    const bool scritta =
        f.valid() && f.stat(st) && identity_of(st) == scritto_ &&
        ::lseek(f.get(), static_cast<off_t>(inizi_[indice]), SEEK_SET) >= 0 && f.write_all(byte) &&
        (dimensione >= scritto_.size || ::ftruncate(f.get(), static_cast<off_t>(dimensione)) == 0) &&
        f.stat(st);
    if (!f.close() || !scritta) {
        // Whatever the failed write left, the whole file is written again (and its failure reported).
        scrivi_tutto();
        return;
    }
    for (std::size_t k = indice; k < fine; ++k) {
        if (k > indice)
            inizi_[k] = inizi_[k - 1] + lunghezze_[k - 1] + 2;
        lunghezze_[k] = lunghezza(k);
    }
    scritto_ = identity_of(st);
}

void Moltiplicatori::chiudi_sessione() {
    const auto errore = [&](const std::exception& e) { segnala(e, 10); };
    in_trap(errore, [&] {
        if (sessione_)
            sessione_->chiudi();
    });
    sessione_.reset();
}

bool Moltiplicatori::ESCi_moltiplicatori_Click(const OpzioniPunteggio& o) {
    if (cambiamenti_da_salvare_ != 1) {
        chiudi_sessione();
        return true;
    }
    const Answer a = dialogs_.yes_no_cancel(msg_molt::kVuoiSalvare, msg_molt::kTitoloCambiamenti);
    if (a == Answer::Cancel)
        return false;
    const bool tutte = o.province && o.call_fr && o.jolly && o.errore;
    if (a == Answer::Yes && tutte) {
        // A save that failed (its failure told) keeps the window open, the session still holding the last
        // load or save: the operator saves again, or leaves without saving.
        if (!ordina_e_salva(o))
            return false;
        chiudi_sessione();
        return true;
    }
    // Not saved: the classification goes back to what the last load or save left, so no row keeps a total
    // the operator did not confirm. The session's kept copy is put back by a rename, which a full disk
    // allows; when even that fails (told), the window stays, the session still open.
    if (!righe_.empty() && contenuto_noto_ && cartella_riservata(paths_, dialogs_)) {
        const auto errore = [&](const std::exception& e) { segnala(e, 9); };
        const bool rimessa = in_trap(errore, [&] {
            inizi_.clear();
            if (sessione_) {
                sessione_->ripristina();
                sessione_.reset();
            } else {
                write_bytes_atomic(file_classifica_, *contenuto_noto_);
            }
        });
        if (!rimessa)
            return false;
    }
    if (a == Answer::Yes)
        dialogs_.message(msg_molt::kSenzaMoltiplicatori);
    return true;
}

// What the window shows.

namespace c = ctl::moltiplicatori;

Moltiplicatori::EsitoCarica Moltiplicatori::Carica_class_Click() {
    screen_.visible(c::kMessaggio, false);
    const EsitoCarica esito = carica();
    if (esito == EsitoCarica::Annullato)
        return esito;
    mostra_lista();
    if (esito != EsitoCarica::Caricata)
        return esito;
    screen_.text(c::kText1, std::to_string(numero_voci() - 1));
    screen_.text(c::kEvidenzia, "");
    // Every result field of the station shown last goes back to its empty state, the bonus lists and the
    // jolly station's fields included: nothing of the classification loaded before stays in view.
    for (const char* n : {c::kLista_prov2, c::kLista_prov_FR, c::kErrore_Province, c::kNome_call,
                          c::kExtra_totale, c::kQRB_FR, c::kLista_jolly, c::kLBL_JOL})
        screen_.text(n, "");
    screen_.enabled(c::kLista_prov2, true);
    screen_.enabled(c::kLista_prov_FR, true);
    for (const char* n : {c::kProvince, c::kCall_FR, c::kTOT_MOLT, c::kQrb_valido, c::kTOTALE_aggiuntivo,
                          c::kTot_qrb_agg, c::kQRB_jolly, c::kTotale_qrb_valido, c::kQrb_agg_FR, c::kJolly})
        screen_.text(n, "0");
    // No station is selected yet: the boxes are ticked without scoring anything.
    for (const char* n : {c::kCheck_province, c::kCheck_call_FR, c::kCheck_jolly})
        screen_.checked(n, true);
    return esito;
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::listacall_Click(int indice,
                                                                 const OpzioniPunteggio& opzioni) {
    RisultatoCalcolo esito = calcola(indice, opzioni);
    if (esito.esito == Esito::Intestazione) {
        azzera_risultati();
    } else if (esito.esito == Esito::Calcolata) {
        mostra_risultato(esito.risultato, opzioni);
        screen_.list_set(c::kListacall, indice, voce(static_cast<std::size_t>(indice)));
    } else if (esito.esito == Esito::FuoriMisura) {
        mostra_risultato(esito.risultato, opzioni);
        dialogs_.message(
            msg_molt::moltiplicatore_fuori_misura(esito.risultato.call, esito.risultato.moltiplicatore));
    }
    return esito;
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::Check_province_Click(int indice, const OpzioniPunteggio& o) {
    screen_.enabled(c::kLista_prov2, true);
    screen_.text(c::kErrore_Province, "");
    return listacall_Click(indice, o);
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::Check_call_FR_Click(int indice, const OpzioniPunteggio& o) {
    screen_.enabled(c::kCall_FR, true);
    return listacall_Click(indice, o);
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::Check_jolly_Click(int indice, const OpzioniPunteggio& o) {
    screen_.text(c::kLBL_JOL, "");
    screen_.enabled(c::kJolly, true);
    return listacall_Click(indice, o);
}

Moltiplicatori::RisultatoCalcolo Moltiplicatori::Check_errore_Click(int indice, const OpzioniPunteggio& o) {
    screen_.text(c::kLBL_JOL, "");
    return listacall_Click(indice, o);
}

bool Moltiplicatori::Ordina_salva_cla_Click(const OpzioniPunteggio& opzioni) {
    if (!ordina_e_salva(opzioni))
        return false;
    mostra_lista();
    return true;
}

std::optional<std::string> Moltiplicatori::cambia_call_jolly(std::string_view digitato) {
    auto call = prendi_call_jolly(digitato);
    screen_.text(c::kCall_jolly, call_jolly());
    return call;
}

void Moltiplicatori::mostra_lista() {
    screen_.list_clear(c::kListacall);
    for (std::size_t i = 0; i < righe_.size(); ++i)
        screen_.list_add(c::kListacall, voce(i));
}

void Moltiplicatori::azzera_risultati() {
    for (const char* n :
         {c::kProvince, c::kCall_FR, c::kTOT_MOLT, c::kQrb_valido, c::kExtra_totale, c::kTOTALE_aggiuntivo,
          c::kTot_qrb_agg, c::kQRB_jolly, c::kTotale_qrb_valido, c::kQrb_agg_FR})
        screen_.text(n, "0");
    for (const char* n : {c::kNome_call, c::kLista_prov2, c::kLista_prov_FR, c::kErrore_Province,
                          c::kLista_jolly, c::kJolly, c::kQRB_FR, c::kEvidenzia})
        screen_.text(n, "");
    screen_.enabled(c::kLista_prov2, true);
    screen_.enabled(c::kLista_prov_FR, true);
    screen_.visible(c::kMessaggio, false);
}

void Moltiplicatori::mostra_risultato(const RisultatoStazione& r, const OpzioniPunteggio& o) {
    screen_.visible(c::kMessaggio, r.messaggio);
    screen_.text(c::kNome_call, r.call);
    screen_.text(c::kQrb_valido, r.qrb_valido_testo);
    screen_.text(c::kProvince, std::to_string(r.province));
    screen_.text(c::kLista_prov2, r.lista_prov2);
    screen_.text(c::kErrore_Province, r.errore_province);
    screen_.text(c::kTOT_MOLT, r.tot_molt);
    screen_.text(c::kCall_FR, std::to_string(r.call_fr));
    screen_.text(c::kLista_prov_FR, r.lista_prov_fr);
    screen_.text(c::kQRB_FR, r.qrb_fr);
    screen_.text(c::kQrb_agg_FR, num_plain(r.qrb_agg_fr));
    screen_.text(c::kJolly, std::to_string(r.jolly));
    screen_.text(c::kLista_jolly, r.lista_jolly);
    screen_.text(c::kQRB_jolly, num_plain(r.qrb_jolly));
    screen_.text(c::kLBL_JOL, r.lbl_jol);
    screen_.text(c::kTOTALE_aggiuntivo, num_plain(r.totale_aggiuntivo));
    screen_.text(c::kTot_qrb_agg, num_plain(r.totale_aggiuntivo));
    screen_.text(c::kTotale_qrb_valido, num_plain(r.totale_qrb_valido));
    screen_.text(c::kExtra_totale, r.extra_totale);
    // A station whose row could not be made shows its row as it stands.
    screen_.text(c::kEvidenzia, r.nuova_riga.empty() ? r.evidenzia : r.nuova_riga);
    screen_.enabled(c::kProvince, o.province);
    screen_.enabled(c::kLista_prov2, o.province);
    if (o.province)
        screen_.enabled(c::kErrore_Province, r.province > 0);
    for (const char* n : {c::kCall_FR, c::kLista_prov_FR, c::kQRB_FR})
        screen_.enabled(n, o.call_fr);
    for (const char* n : {c::kJolly, c::kLista_jolly})
        screen_.enabled(n, o.jolly);
}

} // namespace volpe::classification
