<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>jede Frage mit Ja beantworten (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>ein JSON-Objekt auf stdout ausgeben, kein Fortschritt</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>nur Fehler ausgeben</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: eine Datei mit anderem SHA-256-Hash ablehnen
(64 Hexadezimalzeichen), bevor etwas gesendet wird</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>warten, bis ein Controller angeschlossen wird (ohne SECONDS ohne Grenze),
statt mit Exit-Code 3 zu enden</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, mit --wait: N Controller nacheinander, jeder angeschlossen,
nachdem der vorige fertig ist (0: bis zum Abbruch)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>die Hilfe des Programms oder eines Befehls</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>die Version des Updaters</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>jeder gefundene Controller: Typ, Hälften, Firmware-Version</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Listet jeden gefundenen Controller auf: seinen Typ, den Pfad jeder Hälfte und seine
Firmware-Version, und für einen Controller, der nicht geöffnet werden konnte, warum.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>die Firmware des Controllers gegen die neueste des Update-Servers</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Zeigt die Firmware-Version des Controllers, die neueste des Update-Servers für sein
Modell, ob diese neuer ist, und ihr Änderungsprotokoll; auch eine neuere Version des
Updaters, falls vorhanden. Ändert nichts.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>das ganze Online-Update: Prüfung, Frage, Download, Übertragung, Installation</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>ein lokales Firmware-Abbild an den Controller senden (ohne Netzwerk)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Fragt, ob FILE auf den Controller aufgespielt werden soll, sendet FILE dann an den
Controller und verfolgt die Installation. Ohne Netzwerk.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>das Protokoll des Controllers herunterladen</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Lädt das Protokoll des Controllers in FILE herunter (Standard: &lt;Startzeit&gt;_log.enc im
aktuellen Ordner, der Name, den das Fenster ihm gibt).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>die auf diesem Computer durchgeführten Updates</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Listet die auf diesem Computer durchgeführten Updates auf, das neueste zuerst: den Controller,
die Versionen, wie jedes endete und was der Controller beim nächsten Update oder bei der nächsten Prüfung meldete.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Exit-Codes:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    erledigt (oder Controller aufgelistet, oder eine neuere Version von check gefunden)
  1    ein Fehler oder falscher Aufruf
  2    nichts zu tun (aktuell, oder die Frage mit Nein beantwortet)
  3    kein Controller gefunden
  130  vom Benutzer abgebrochen, bevor etwas gesendet wurde
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; siehe &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; siehe &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 braucht 64 Hexadezimalzeichen, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS braucht eine ganze Zahl von Sekunden über 0, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat braucht eine ganze Zahl von Controllern (0: bis zum Abbruch), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat braucht --wait: jeder Controller nach dem ersten wird angeschlossen</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version nimmt keine weitere Option</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 braucht FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE darf nicht leer sein</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>Der Quilmo-Updater im Terminal: findet einen angeschlossenen Quilmo-DJ-Controller
über USB HID, prüft den Update-Server und schreibt Firmware in den Controller.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: diesen Update-Server zuerst fragen
(wiederholbar; vor QUILMO_UPDATE_SERVERS, updater.conf
und dem eingebauten)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: das Offline-Paket DIR lesen, kein Netzwerk</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Prüft den Update-Server, fragt, ob der Controller auf die neueste Version aktualisiert
werden soll, lädt das Abbild herunter, sendet es an den Controller und verfolgt die Installation.
Mit --from DIR: dasselbe aus einem Offline-Paket (siehe bundle), ohne Netzwerk.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>was ein Offline-Update braucht, in einen Ordner kopieren</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Kopiert den Index des Update-Servers, seine Signatur sowie Änderungsprotokoll und Abbild
jedes MODEL (der Schlüssel des Index, etwa ZR8 oder KOWA44; keins: jedes Modell, das der
Index anbietet) nach DIR, jedes so geprüft wie bei der Aktualisierung. „update --from DIR“
aktualisiert dann ohne Netzwerk, mit denselben Prüfungen.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>eine Update-Site vor der Veröffentlichung prüfen</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Liest die Site unter URL (Basisadresse eines Update-Servers), in DIR (ein Ordner im
Aufbau der Site oder ein Offline-Paket) oder, ohne beides, den eingebauten Update-Server
mit dem Parser, der Signaturprüfung und den Regeln des Updaters. Zeigt für jeden
Gerätetyp, was einem Gerät jeder Version angeboten würde (die Version, Änderungsprotokoll
und Abbild abgerufen, Größe und SHA-256 des Abbilds geprüft), und jede Zeile des Index,
die die Aktualisierung ablehnen oder ignorieren würde. Exit-Code 0 nur,
wenn die Site in Ordnung ist.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server braucht eine http- oder https-Adresse mit Host, nicht „%1“</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from braucht einen Ordner</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from liest keinen Server: --server hat damit keinen Sinn</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 braucht DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: jeder angeschlossene Controller, alle gleichzeitig; mit
--wait auch jeder, der inzwischen angeschlossen wird (--repeat N: bis
N Controller übernommen wurden)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Übertragung:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aktualisierung:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Eine Firmware-Aktualisierung läuft. Wenn Sie jetzt schließen, kann der Controller danach unbrauchbar sein. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · noch %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Protokolldatei herunterladen</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Herunterladen der Protokolldatei abbrechen</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Firmware wird an den Controller gesendet</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Wie viel der Firmware heruntergeladen oder an den Controller gesendet wurde</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Installation auf dem Controller</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Wie weit der Controller mit der Installation der Firmware ist</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Stand von Download und Übertragung der Firmware</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Stand der Installation auf dem Controller</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Sucht den angeschlossenen Controller und prüft, ob es neuere Firmware gibt</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Sendet die Firmware an den Controller und installiert sie</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Liest das Protokoll des Controllers in eine Datei neben dem Programm aus</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Beendet das Auslesen des Controller-Protokolls</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Möchten Sie auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Aktuelle Version Ihres Controllers: %1.%2
Neueste Version: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Übertragung: neue Version wird heruntergeladen</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Ihre Version von Quilmo updater: 0.%1
Neueste Version: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Warten Sie, bis der neue Quilmo Updater heruntergeladen ist.
Schließen Sie dann das Programm und installieren Sie die neue Version des Quilmo Updater.
Aktualisieren Sie danach den Controller erneut.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Ihr Controller hat bereits die neueste Software</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Das Gerät wurde nicht gefunden.
Bitte schließen Sie es an.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Die Protokolldatei ist unvollständig: %1 Teile empfangen, %2 angekündigt.
Sie finden sie im Programmordner.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Die Protokolldatei ist vollständig heruntergeladen.
Sie finden sie im Programmordner.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Prüfen Sie die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Die Aktualisierungsdatei wurde nicht gefunden.
Prüfen Sie den freien Speicherplatz auf der Festplatte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Fehler am HID-Gerät</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Übertragung: läuft</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Übertragung: abgeschlossen</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Aktualisierung: läuft. Gerät nicht ausschalten!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Aktualisierung: abgeschlossen</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>Die Aktualisierung wurde korrekt installiert. Bitte schließen Sie das Programm und trennen Sie den Controller oder schalten Sie ihn aus.
Nach dem erneuten Anschließen oder Einschalten hat Ihr Gerät die neueste Software.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Zeitüberschreitung bei der Übertragung.
Prüfen Sie die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Übertragung fehlgeschlagen. Es wurden Pakete übersprungen.
Prüfen Sie die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Übertragung fehlgeschlagen. Falsche MD5-Prüfsumme.
Prüfen Sie die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Aktualisierung fehlgeschlagen. Falsche Datei oder interner Fehler.
Prüfen Sie die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 verbunden</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 verbunden</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK verbunden</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT verbunden</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE verbunden</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q verbunden</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q verbunden</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 verbunden</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 verbunden</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 verbunden</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 verbunden</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 verbunden</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 verbunden</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 verbunden</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 verbunden</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Problem mit der Internetverbindung</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Fehler beim Speichern der Firmware auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Prüfen Sie die Festplatte und die Verbindung zwischen PC und Controller und versuchen Sie die Aktualisierung erneut.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>Die heruntergeladene Firmware-Datei passt nicht zum Index des Update-Servers.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>Die Aktualisierung auf %1 hat gegriffen: Der Controller meldet %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>Die Aktualisierung auf %1 hat nicht gegriffen: Der Controller meldet weiterhin %2. Aktualisieren Sie ihn erneut.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>Die letzte Aktualisierung dieses %1 auf %2 wurde nicht abgeschlossen. Die Firmware jetzt erneut senden?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>Die letzte Aktualisierung dieses %1 aus einer lokalen Datei wurde nicht abgeschlossen. Die Firmware jetzt erneut senden?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>Der Index des Update-Servers ist nicht vom Herausgeber des Updaters signiert.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Der Update-Server hat einen älteren Index angeboten als einen, den dieser Updater bereits erhalten hat.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>Der Index des Update-Servers ist abgelaufen.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Einen Bericht über diesen Programmlauf finden Sie unter %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Der Controller wurde gefunden, aber der Zugriff wurde verweigert. Die udev-Regel, die ihn erlaubt, ist installiert und gilt ab dem nächsten Anschließen: Ziehen Sie den Controller ab und schließen Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Der Controller wurde gefunden, aber der Zugriff wurde verweigert. Um ihn zu erlauben, führen Sie sudo cp %1 /etc/udev/rules.d/ aus und schließen Sie den Controller neu an.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Der Controller wurde gefunden, aber der Zugriff wurde verweigert. Um ihn zu erlauben, installieren Sie die udev-Regel 70-quilmo-units.rules, wie es in der README des Updaters beschrieben ist, und schließen Sie den Controller neu an.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1 %, noch %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Neue Firmware für den Controller</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Firmware wird heruntergeladen</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Übertragung: bereit, „Gerät aktualisieren“ drücken</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Neue Version des Quilmo-Updaters</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>Das Gerät wird von einem anderen Updater verwendet.
Schließen Sie den anderen Updater und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Der Ordner %1 des Quilmo updater wird von einem anderen Updater verwendet (Prozess %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>Der Index des Update-Servers ist mit einer Zeit in der Zukunft signiert; prüfen Sie Datum und Uhrzeit dieses Computers.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>Die Aufzeichnung des Updaters über den neuesten angenommenen Index ist beschädigt. Wenn Sie diese Datei entfernen, wird der aktuelle Index des Update-Servers angenommen:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Übertragung: Download fehlgeschlagen, neuer Versuch in %1 s (%2 von %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Die Firmware-Datei hat sich nach der Prüfung geändert; sie wurde daher nicht vollständig gesendet und nichts wurde installiert.
Versuchen Sie das Update erneut.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Der Update-Verlauf %1 kann nicht geschrieben werden: %2. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Der Index %1 kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>Der Index umfasst mehr als %1 Bytes: die Aktualisierung lehnt ihn ab.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Dieser Build prüft keine Signatur: jede Kopie des Index wird angenommen.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Die Signatur des Index kann nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>Der Index wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>Der Index ist in der Zukunft signiert (%1): einmal angenommen, würde er jeden früher signierten Index ablehnen lassen.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>Die Signatur gilt: signiert am %1 mit einem Schlüssel dieses Builds.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>die Aktualisierung lehnt diese Adresse ab</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>Zeile %1 wird ignoriert: sie enthält kein „=“</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>Zeile %1 wird ignoriert: der Updater liest keinen Schlüssel %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>Zeile %1 wird ignoriert: %2 steht erneut in Zeile %3, die gilt</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>Zeile %1 wird abgelehnt: %2 ist keine Version, die ein Gerät haben kann (eine ganze Zahl von 0 bis 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>Zeile %1 wird abgelehnt: %2 sind nicht 64 Hexadezimalzeichen, daher ist dem ganzen Index nicht zu trauen</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (linke Hälfte)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (rechte Hälfte)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Gerätetyp %1: nichts wird angeboten</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Gerätetyp %1: nichts wird angeboten: der signierte Index nennt kein %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Gerätetyp %1: ein Gerät mit 0.0 bis %2 bekommt %3 angeboten; ab %3 nichts</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Gerätetyp %1: %2 wird keinem Gerät angeboten</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  Änderungsprotokoll %1: %2 Bytes</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  Änderungsprotokoll %1 kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  Image %1 kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  Image %1: %2 Bytes, mehr als die %3, die ein Gerät annimmt</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  Image %1: %2 Bytes, kein Sha256 angegeben</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  Image %1: %2 Bytes, sein Sha256 stimmt</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  Image %1: %2 Bytes, sein Sha256 stimmt nicht mit dem Index überein</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Die Site ist in Ordnung.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Die Site ist nicht in Ordnung: %1 Fehler.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>Die in %1 gespeicherte Indexzeit ist beschädigt: jeder Index wird abgelehnt, bis sie entfernt ist.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Eine Firmware-Aktualisierung läuft; sie wird zuerst abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Nichts aufgespielt: Es gibt kein Terminal für die Frage; --yes beantwortet sie mit Ja.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>%1 von %2 auf %3 aktualisieren?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>%3 auf %1 (%2) aufspielen?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[j/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Nichts aufgespielt: Die Antwort war Nein.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>j|ja</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|nein</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Bitte mit j oder n antworten.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Warte, bis ein Controller angeschlossen wird...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(eine Hälfte; die andere ist nicht angeschlossen)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>Firmware unbekannt (keine Versionsmeldung)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 verbunden (%2), Firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 verbunden (%2), Firmware unbekannt (keine Versionsmeldung)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Warte, bis der nächste Controller angeschlossen wird...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>kein Controller</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Controller %1 von %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Controller %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>kein Controller</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update bietet das an)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Ja (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Neueste Version: %1 (neuer als die des Controllers)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Ein neuerer Build von Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Zuerst ist ein neuerer Quilmo updater (0.%1) nötig: Installieren Sie ihn von %2 und aktualisieren Sie dann den Controller.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Eine lokale Firmware-Datei ist bereit zum Aufspielen: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>lokale Datei</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>kein Ende (unterbrochen)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>erneut angeboten</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>hat gegriffen (der Controller meldete %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>hat nicht gegriffen (der Controller meldete %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Die Protokolldatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Das Protokoll eines Doppel-Controllers kann nicht ausgelesen werden.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Auslesen des Protokolls</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Die Protokolldatei ist vollständig heruntergeladen: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Noch keine Aktualisierung aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>%1 kann nicht gelesen werden oder ist leer.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 hat die SHA-256-Prüfsumme %2, nicht %3: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>Das Image von %1 ist schon hier; kein Download nötig.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Der Download ist fehlgeschlagen; neuer Versuch in %1 s (%2 von %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Der Download wird bei %1 % fortgesetzt.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Das Paket wurde nicht erstellt: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>belegt: von einem anderen Updater verwendet</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Nur die neuesten %1 Einträge werden gezeigt: Die %2 Bytes des Verlaufs davor wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 ist zu groß für ein Firmware-Abbild: %2 Bytes, höchstens %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Das Paket liegt in %1; „quilmo-cli update --from %1“ liest es.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: übersprungen (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Prüfstand: %1 fertig, %2 fehlgeschlagen, %3 übersprungen</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
</context>
</TS>
