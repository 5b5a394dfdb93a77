<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>rispondere sì a ogni domanda (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>stampare un oggetto JSON su stdout, senza avanzamento</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>stampare solo gli errori</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: rifiutare un file con un altro hash SHA-256
(64 caratteri esadecimali) prima di inviare qualcosa</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>attendere che venga collegato un controller (senza limite senza SECONDS)
invece di terminare con il codice di uscita 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, con --wait: N controller uno dopo l&apos;altro, ciascuno
collegato dopo che il precedente ha finito (0: fino all&apos;arresto)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>la guida del programma o di un comando</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>la versione dell&apos;aggiornatore</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>ogni controller trovato: tipo, metà, versione del firmware</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Elenca ogni controller trovato: il suo tipo, il percorso di ciascuna metà e la versione del firmware,
e, per un controller che non è stato possibile aprire, perché.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>il firmware del controller rispetto al più recente del server di aggiornamento</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Mostra la versione del firmware del controller, la più recente del server per il suo modello,
se è più nuova, e il suo registro delle modifiche; anche una versione più nuova dell&apos;aggiornatore, se c&apos;è.
Non cambia nulla.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>l&apos;intero aggiornamento online: controllo, domanda, download, trasferimento, installazione</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>inviare un&apos;immagine firmware locale al controller (senza rete)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Chiede se scrivere FILE sul controller, poi invia FILE al controller
e lo segue mentre lo installa. Senza rete.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>scaricare il log del controller</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Scarica il log del controller in FILE (predefinito: &lt;ora di avvio&gt;_log.enc nella
cartella corrente, il nome che gli dà la finestra).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>gli aggiornamenti fatti su questo computer</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Elenca gli aggiornamenti fatti su questo computer, il più recente per primo: il controller, le versioni,
come è finito ciascuno e cosa ha riportato il controller all&apos;aggiornamento o al controllo successivo.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Codici di uscita:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    fatto (o controller elencati, o una versione più nuova trovata da check)
  1    un errore, o un uso errato
  2    niente da fare (aggiornato, o domanda risposta con No)
  3    nessun controller trovato
  130  fermato dall&apos;utente prima di inviare qualcosa
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; vedere &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; vedere &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 non è un&apos;opzione di %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 richiede 64 caratteri esadecimali, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS richiede un numero intero di secondi maggiore di 0, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat richiede un numero intero di controller (0: fino all&apos;arresto), non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat richiede --wait: ogni controller dopo il primo viene collegato</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version non accetta altre opzioni</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 richiede FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE non può essere vuoto</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>L&apos;aggiornatore Quilmo da terminale: trova un controller DJ Quilmo collegato
via USB HID, controlla il server di aggiornamento e scrive il firmware nel controller.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: interrogare prima questo server
(ripetibile; prima di QUILMO_UPDATE_SERVERS, updater.conf
e di quello integrato)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: leggere il pacchetto offline DIR, senza rete</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Controlla il server di aggiornamento, chiede se aggiornare il controller all&apos;ultima versione,
scarica l&apos;immagine, la invia al controller e segue il controller mentre la installa.
Con --from DIR: lo stesso da un pacchetto offline (vedi bundle), senza rete.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>copiare in una cartella ciò che serve a un aggiornamento offline</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Copia in DIR l’indice del server di aggiornamento, la sua firma, e il registro delle modifiche e l’immagine
di ogni MODEL (la chiave dell’indice, come ZR8 o KOWA44; nessuno: ogni modello offerto
dall’indice), ciascuno verificato come lo verifica l’aggiornamento. «update --from DIR»
poi aggiorna senza rete, con le stesse verifiche.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>verificare un sito di aggiornamento prima di pubblicarlo</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Legge il sito all’URL (l’indirizzo base di un server di aggiornamento), in DIR (una cartella
organizzata come il sito, o un pacchetto offline) o, senza nessuno dei due, il server
integrato, con il parser, la verifica della firma e le regole del programma. Mostra,
per ogni tipo di unità, cosa verrebbe offerto a un’unità di ogni versione (la versione,
registro delle modifiche e immagine scaricati, dimensione e SHA-256 dell’immagine verificati), e
ogni riga dell’indice che l’aggiornamento rifiuterebbe o ignorerebbe. Codice di uscita 0 solo
se il sito è a posto.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server richiede un indirizzo http o https con un host, non «%1»</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from richiede una cartella</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from non legge alcun server: --server non serve con esso</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 richiede DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: ogni controller collegato, tutti nello stesso momento; con
--wait anche ognuno collegato nel frattempo (--repeat N: finché
non sono stati presi N controller)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Trasferimento:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aggiornamento:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>È in corso un aggiornamento del firmware. Chiudere ora potrebbe rendere il controller inutilizzabile. Chiudere comunque?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · mancano %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Aggiorna dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Scarica file di log</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Interrompi il download del log</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Invio del firmware al controller</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Quanta parte del firmware è stata scaricata o inviata al controller</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Installazione sul controller</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>A che punto è il controller con l&apos;installazione del firmware</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Stato del download e del trasferimento del firmware</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Stato dell&apos;installazione sul controller</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Cerca il controller collegato e verifica se c&apos;è un firmware più recente</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Invia il firmware al controller e lo installa</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Salva il log del controller in un file accanto al programma</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Interrompe la lettura del log del controller</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Aggiornare all&apos;ultima versione?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Versione attuale del controller: %1.%2
Ultima versione: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Trasferimento: download della nuova versione</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Versione di Quilmo updater in uso: 0.%1
Ultima versione: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Attendere il download del nuovo Quilmo Updater.
Chiudere il programma e installare la nuova versione di Quilmo Updater.
Quindi riprovare ad aggiornare il controller.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Il controller ha già il software più recente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Dispositivo non trovato.
Collegarlo.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Il file di log è incompleto: ricevute %1 parti su %2 annunciate.
Si trova nella cartella del programma.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Il file di log è stato scaricato completamente.
Si trova nella cartella del programma.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Controllare il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>File di aggiornamento non trovato.
Controllare lo spazio libero sul disco e riprovare.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Errore del dispositivo HID</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Trasferimento: in corso</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Trasferimento: completato</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Aggiornamento: in corso. Non spegnere il dispositivo!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Aggiornamento: completato</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>L&apos;aggiornamento è stato installato correttamente. Chiudere il programma e scollegare o spegnere il controller.
Una volta ricollegato o riacceso, il dispositivo avrà il software più recente.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Tempo scaduto durante il trasferimento.
Controllare il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Trasferimento non riuscito. Alcuni pacchetti sono stati saltati.
Controllare il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Trasferimento non riuscito. MD5 errato.
Controllare il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Aggiornamento non riuscito. File errato o errore interno.
Controllare il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 connesso</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 connesso</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK connesso</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT connesso</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE connesso</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q connesso</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q connesso</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 connesso</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 connesso</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 connesso</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 connesso</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 connesso</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 connesso</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 connesso</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 connesso</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Problema con la connessione a Internet</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Errore durante il salvataggio del firmware su disco.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Controllare il disco e il collegamento tra PC e controller e riprovare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>L&apos;immagine scaricata non corrisponde all&apos;indice del server di aggiornamento.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>L&apos;aggiornamento a %1 è andato a buon fine: il controller riporta %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>L&apos;aggiornamento a %1 non è andato a buon fine: il controller riporta ancora %2. Aggiornarlo di nuovo.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>L&apos;ultimo aggiornamento di questo %1 a %2 non è stato completato. Inviare di nuovo la sua immagine ora?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>L&apos;ultimo aggiornamento di questo %1 da un file locale non è stato completato. Inviare di nuovo la sua immagine ora?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>L&apos;indice del server di aggiornamento non è firmato dall&apos;editore del programma di aggiornamento.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Il server di aggiornamento ha offerto un indice più vecchio di uno che questo programma di aggiornamento ha già visto.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>L&apos;indice del server di aggiornamento è scaduto.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Un rapporto di questa esecuzione si trova in %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Il controller è stato trovato, ma l&apos;accesso è stato negato. La regola udev che lo consente è installata e vale dal prossimo collegamento: scollegare il controller e ricollegarlo.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Il controller è stato trovato, ma l&apos;accesso è stato negato. Per consentirlo, eseguire sudo cp %1 /etc/udev/rules.d/ e ricollegare il controller.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Il controller è stato trovato, ma l&apos;accesso è stato negato. Per consentirlo, installare la regola udev 70-quilmo-units.rules come descritto nel README del programma di aggiornamento e ricollegare il controller.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1%, mancano %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Elenco delle modifiche</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Nuovo firmware per il controller</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Download del firmware</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Trasferimento: pronto, premere «Aggiorna dispositivo»</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Nuova versione di Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>L&apos;unità è in uso da un altro programma di aggiornamento.
Chiudi l&apos;altro programma di aggiornamento e riprova.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>La cartella %1 del programma di aggiornamento Quilmo è in uso da un altro programma di aggiornamento (processo %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>L’indice del server degli aggiornamenti è firmato con un orario nel futuro; controlla la data e l’ora di questo computer.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>La registrazione dell’ultimo indice accettato dal programma di aggiornamento è danneggiata. Rimuovendo questo file si accetta l’indice attuale del server degli aggiornamenti:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Trasferimento: download non riuscito, nuovo tentativo tra %1 s (%2 di %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Il file del firmware è cambiato dopo il controllo, quindi non è stato inviato per intero e non è stato installato nulla.
Riprova l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Impossibile scrivere la cronologia degli aggiornamenti %1: %2. Non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>mancano %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Sito: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Impossibile scaricare l’indice %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>L’indice supera i %1 byte: l’aggiornamento lo rifiuta.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Questa build non verifica firme: qualsiasi copia dell’indice viene accettata.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Impossibile scaricare la firma dell’indice: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>L’indice è rifiutato: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>L’indice è firmato nel futuro (%1): una volta accettato, farebbe rifiutare ogni indice firmato prima.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>La firma è valida: firmata il %1 con una chiave di questa build.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>l’aggiornamento rifiuta questo indirizzo</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>la riga %1 è ignorata: non contiene «=»</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>la riga %1 è ignorata: il programma di aggiornamento non legge alcuna chiave %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>la riga %1 è ignorata: %2 è ripetuto alla riga %3, che prevale</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>la riga %1 è rifiutata: %2 non è una versione che un’unità può avere (un numero intero da 0 a 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>la riga %1 è rifiutata: %2 non è di 64 caratteri esadecimali, quindi l’intero indice non è attendibile</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (metà sinistra)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (metà destra)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Tipo di unità %1: non viene offerto nulla</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Tipo di unità %1: non viene offerto nulla: l’indice firmato non indica %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Tipo di unità %1: a un’unità da 0.0 a %2 viene offerto %3; da %3 in poi, nulla</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Tipo di unità %1: %2 non viene offerto a nessuna unità</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  registro delle modifiche %1: %2 byte</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  impossibile scaricare il registro delle modifiche %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  impossibile scaricare l’immagine %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  immagine %1: %2 byte, più dei %3 che un’unità accetta</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  immagine %1: %2 byte, nessun Sha256 indicato</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  immagine %1: %2 byte, il suo Sha256 corrisponde</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  immagine %1: %2 byte, il suo Sha256 non corrisponde all’indice</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Il sito è a posto.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Il sito non è a posto: %1 difetti.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>L’ora dell’indice conservata in %1 è danneggiata: ogni indice viene rifiutato finché non viene rimossa.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>È in corso un aggiornamento del firmware; verrà prima completato.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Nessuna scrittura: non c&apos;è un terminale su cui chiedere; --yes risponde sì alla domanda.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Aggiornare %1 da %2 a %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Scrivere %3 su %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Nessuna scrittura: la risposta è stata No.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>s|sì|si</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|no</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Rispondere s o n.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>In attesa che venga collegato un controller...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(una metà; l&apos;altra non è collegata)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>non si può aprire: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>firmware sconosciuto (nessuna versione comunicata)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 connesso (%2), firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 connesso (%2), firmware sconosciuto (nessuna versione comunicata)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>In attesa che venga collegato il controller successivo...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>niente da fare</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>nessun controller</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Controller %1 di %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Controller %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>nessun controller</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update lo propone)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Sì (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Ultima versione: %1 (più recente di quella del controller)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Novità:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>È disponibile una versione più recente di Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Prima serve un Quilmo updater più recente (0.%1): installarlo da %2, poi aggiornare il controller.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Un file firmware locale è pronto per essere scritto: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>file locale</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>senza fine (interrotto)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviato</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installato</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>non riuscito: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>riproposto</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>applicato (il controller ha riportato %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>non applicato (il controller ha riportato %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file di log %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Il log di un controller doppio non può essere letto.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Lettura del log</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Il file di log è stato scaricato completamente: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Nessun aggiornamento ancora registrato.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>%1 non può essere letto oppure è vuoto.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 ha lo SHA-256 %2, non %3: non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>L’immagine di %1 è già qui; nessun download necessario.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Il download non è riuscito; nuovo tentativo tra %1 s (%2 di %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Il download riprende dal %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Il pacchetto non è stato creato: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>occupata: in uso da un altro programma di aggiornamento</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Sono elencate solo le %1 registrazioni più recenti: i %2 byte di cronologia precedenti non sono stati letti.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 è troppo grande per un’immagine del firmware: %2 byte, al massimo %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Il pacchetto è in %1; «quilmo-cli update --from %1» lo legge.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: saltata (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Banco: %1 completate, %2 non riuscite, %3 saltate</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Completate: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscite: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltate: %1</translation>
    </message>
</context>
</TS>
