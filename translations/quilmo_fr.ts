<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>répondre oui à chaque question (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>écrire un objet JSON sur stdout, sans progression</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>n&apos;écrire que les échecs</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash : refuser un fichier d&apos;une autre empreinte SHA-256
(64 caractères hexadécimaux) avant tout envoi</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>attendre qu&apos;un contrôleur soit branché (sans limite sans SECONDS)
au lieu de finir avec le code de sortie 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, avec --wait : N contrôleurs l&apos;un après l&apos;autre, chacun
branché une fois le précédent terminé (0 : jusqu&apos;à l&apos;arrêt)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>l&apos;aide du programme ou d&apos;une commande</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>la version du programme de mise à jour</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>chaque contrôleur trouvé : type, moitiés, version du micrologiciel</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Liste chaque contrôleur trouvé : son type, le chemin de chaque moitié et sa version du micrologiciel,
et, pour un contrôleur qui n&apos;a pas pu être ouvert, pourquoi.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>le micrologiciel du contrôleur face au plus récent du serveur de mise à jour</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Montre la version du micrologiciel du contrôleur, la plus récente du serveur pour son modèle,
si elle est plus récente, et son journal des modifications ; aussi une version plus récente
du programme de mise à jour, s&apos;il y en a une. Ne change rien.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>toute la mise à jour en ligne : vérification, question, téléchargement, transfert, installation</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>envoyer une image de micrologiciel locale au contrôleur (sans réseau)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Demande s&apos;il faut flasher le contrôleur avec FILE, puis envoie FILE au contrôleur
et le suit pendant l&apos;installation. Sans réseau.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>télécharger le journal du contrôleur</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Télécharge le journal du contrôleur dans FILE (par défaut : &lt;heure de début&gt;_log.enc dans le
dossier courant, le nom que lui donne la fenêtre).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>les mises à jour faites sur cet ordinateur</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Liste les mises à jour faites sur cet ordinateur, la plus récente d&apos;abord : le contrôleur, les versions,
comment chacune a fini et ce que le contrôleur a indiqué à la mise à jour ou à la vérification suivante.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Codes de sortie :</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    terminé (ou contrôleurs listés, ou une version plus récente trouvée par check)
  1    un échec, ou un mauvais usage
  2    rien à faire (à jour, ou question répondue par Non)
  3    aucun contrôleur trouvé
  130  arrêté par l&apos;utilisateur avant tout envoi
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; voir &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; voir &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 demande 64 caractères hexadécimaux, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS demande un nombre entier de secondes supérieur à 0, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat demande un nombre entier de contrôleurs (0 : jusqu&apos;à l&apos;arrêt), pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat demande --wait : chaque contrôleur après le premier est branché</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version ne prend aucune autre option</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 demande FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE ne doit pas être vide</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage :</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>Le programme de mise à jour Quilmo dans un terminal : trouve un contrôleur DJ Quilmo branché
par USB HID, vérifie le serveur de mise à jour et écrit le micrologiciel dans le contrôleur.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle : interroger d’abord ce serveur
(répétable ; avant QUILMO_UPDATE_SERVERS, updater.conf
et celui intégré)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update : lire le paquet hors ligne DIR, sans réseau</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Vérifie le serveur de mise à jour, demande s&apos;il faut mettre le contrôleur à jour vers la dernière version,
télécharge l&apos;image, l&apos;envoie au contrôleur et suit le contrôleur pendant l&apos;installation.
Avec --from DIR : la même chose depuis un paquet hors ligne (voir bundle), sans réseau.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>copier dans un dossier ce dont une mise à jour hors ligne a besoin</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Copie dans DIR l’index du serveur de mise à jour, sa signature, ainsi que le journal et l’image
de chaque MODEL (la clé de l’index, comme ZR8 ou KOWA44 ; aucun : chaque modèle que propose
l’index), chacun vérifié comme la mise à jour le vérifie. « update --from DIR »
met ensuite à jour sans réseau, avec les mêmes vérifications.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>vérifier un site de mise à jour avant sa publication</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Lit le site à l’URL (adresse de base d’un serveur de mise à jour), dans DIR (un dossier
organisé comme le site, ou un paquet hors ligne) ou, sans l’un ni l’autre, le serveur
intégré, avec l’analyseur, la vérification de signature et les règles du programme. Affiche,
pour chaque type d’appareil, ce qui serait proposé à un appareil de chaque version (la version,
son journal et son image récupérés, la taille et le SHA-256 de l’image vérifiés), et
chaque ligne de l’index que la mise à jour refuserait ou ignorerait. Code de sortie 0 seulement
si le site est sain.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server a besoin d’une adresse http ou https avec un hôte, pas « %1 »</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from a besoin d’un dossier</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from ne lit aucun serveur : --server n’a pas d’usage avec lui</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 a besoin de DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update : chaque contrôleur branché, tous en même temps ; avec
--wait aussi chacun branché entre-temps (--repeat N : jusqu’à ce que
N contrôleurs aient été pris)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Transfert&#xa0;:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Une mise à jour du firmware est en cours. Fermer maintenant peut rendre le contrôleur inutilisable. Fermer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · reste %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Mettre à jour l&apos;appareil</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Télécharger le fichier journal</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Arrêter le téléchargement du journal</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Envoi du firmware au contrôleur</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Part du firmware déjà téléchargée ou envoyée au contrôleur</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Installation sur le contrôleur</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Avancement de l&apos;installation du firmware sur le contrôleur</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>État du téléchargement et du transfert du firmware</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>État de l&apos;installation sur le contrôleur</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Recherche le contrôleur branché et vérifie s&apos;il existe un firmware plus récent</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Envoie le firmware au contrôleur et l&apos;installe</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Enregistre le journal du contrôleur dans un fichier à côté du programme</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Arrête la lecture du journal du contrôleur</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Voulez-vous passer à la dernière version&#xa0;?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Version actuelle de votre contrôleur&#xa0;: %1.%2
Dernière version&#xa0;: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Transfert&#xa0;: téléchargement de la nouvelle version</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Votre version de Quilmo updater&#xa0;: 0.%1
Dernière version&#xa0;: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Attendez la fin du téléchargement du nouveau Quilmo Updater.
Fermez le programme et installez la nouvelle version de Quilmo Updater.
Puis relancez la mise à jour du contrôleur.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Votre contrôleur dispose déjà du logiciel le plus récent</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Appareil introuvable.
Veuillez le brancher.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Le fichier journal est incomplet&#xa0;: %1 parties reçues sur %2 annoncées.
Vous le trouverez dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Le fichier journal a été entièrement téléchargé.
Vous le trouverez dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Vérifiez la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Fichier de mise à jour introuvable.
Vérifiez l&apos;espace libre sur le disque et réessayez.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Erreur du périphérique HID</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Transfert&#xa0;: en cours</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Transfert&#xa0;: terminé</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Mise à jour&#xa0;: en cours. N&apos;éteignez pas l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Mise à jour&#xa0;: terminée</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>La mise à jour a été installée correctement. Fermez le programme, puis débranchez ou éteignez votre contrôleur.
Une fois rebranché ou rallumé, votre appareil disposera du logiciel le plus récent.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Le délai du transfert a expiré.
Vérifiez la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Échec du transfert. Des paquets ont été sautés.
Vérifiez la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Échec du transfert. Somme MD5 incorrecte.
Vérifiez la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Échec de la mise à jour. Fichier incorrect ou erreur interne.
Vérifiez la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 connecté</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 connecté</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK connecté</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT connecté</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE connecté</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q connecté</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q connecté</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 connecté</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 connecté</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 connecté</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 connecté</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 connecté</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 connecté</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 connecté</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 connecté</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Problème de connexion à Internet</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Erreur lors de l&apos;enregistrement du firmware sur le disque.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Vérifiez le disque et la connexion entre le PC et le contrôleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>L&apos;image téléchargée ne correspond pas à l&apos;index du serveur de mise à jour.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>La mise à jour vers %1 a pris effet&#xa0;: le contrôleur indique %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>La mise à jour vers %1 n&apos;a pas pris effet&#xa0;: le contrôleur indique toujours %2. Mettez-le à jour de nouveau.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>La dernière mise à jour de ce %1 vers %2 ne s&apos;est pas terminée. Renvoyer son image maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>La dernière mise à jour de ce %1 à partir d&apos;un fichier local ne s&apos;est pas terminée. Renvoyer son image maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>L&apos;index du serveur de mise à jour n&apos;est pas signé par l&apos;éditeur du programme de mise à jour.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Le serveur de mise à jour a proposé un index plus ancien qu&apos;un index déjà vu par ce programme de mise à jour.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>L&apos;index du serveur de mise à jour a expiré.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Un rapport de cette exécution se trouve dans %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Le contrôleur a été trouvé, mais l&apos;accès a été refusé. La règle udev qui l&apos;autorise est installée et s&apos;applique au prochain branchement&#xa0;: débranchez le contrôleur et rebranchez-le.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Le contrôleur a été trouvé, mais l&apos;accès a été refusé. Pour l&apos;autoriser, exécutez sudo cp %1 /etc/udev/rules.d/ puis rebranchez le contrôleur.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Le contrôleur a été trouvé, mais l&apos;accès a été refusé. Pour l&apos;autoriser, installez la règle udev 70-quilmo-units.rules comme l&apos;indique le README du programme de mise à jour, puis rebranchez le contrôleur.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1 %, reste %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Nouveau firmware pour le contrôleur</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Téléchargement du firmware</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Transfert&#xa0;: prêt, cliquez «&#xa0;Mettre à jour l&apos;appareil&#xa0;»</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Nouvelle version de Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>Le contrôleur est utilisé par un autre programme de mise à jour.
Fermez l&apos;autre programme de mise à jour et réessayez.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Le dossier %1 du programme de mise à jour Quilmo est utilisé par un autre programme de mise à jour (processus %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>L’index du serveur de mises à jour est signé avec une heure future ; vérifiez la date et l’heure de cet ordinateur.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>L’enregistrement du dernier index accepté par le programme de mise à jour est endommagé. Supprimer ce fichier fait accepter l’index actuel du serveur de mises à jour :</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Transfert : le téléchargement a échoué, nouvel essai dans %1 s (%2 sur %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Le fichier du firmware a changé après sa vérification : il n’a donc pas été envoyé en entier et rien n’a été installé.
Réessayez la mise à jour.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>L’historique des mises à jour %1 ne peut pas être écrit : %2. Rien n’a été envoyé.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Site : %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>L’index %1 ne peut pas être récupéré : %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>L’index dépasse %1 octets : la mise à jour le refuse.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Cette version ne vérifie aucune signature : toute copie de l’index est acceptée.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>La signature de l’index ne peut pas être récupérée : %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>L’index est refusé : %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>L’index est signé dans le futur (%1) : une fois accepté, il ferait refuser tout index signé avant cette date.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>La signature est valide : signée le %1 par une clé de cette version.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>la mise à jour refuse cette adresse</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>la ligne %1 est ignorée : elle ne contient pas de « = »</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>la ligne %1 est ignorée : le programme de mise à jour ne lit aucune clé %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>la ligne %1 est ignorée : %2 est redonné à la ligne %3, qui l’emporte</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>la ligne %1 est refusée : %2 n’est pas une version qu’un appareil peut avoir (un nombre entier de 0 à 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>la ligne %1 est refusée : %2 n’est pas fait de 64 caractères hexadécimaux, donc tout l’index est rejeté</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (moitié gauche)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (moitié droite)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Type d’appareil %1 : rien n’est proposé</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Type d’appareil %1 : rien n’est proposé : l’index signé ne donne pas de %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Type d’appareil %1 : un appareil en 0.0 à %2 se voit proposer %3 ; en %3 ou plus récent, rien</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Type d’appareil %1 : %2 n’est proposé à aucun appareil</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  journal des modifications %1 : %2 octets</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  le journal des modifications %1 ne peut pas être récupéré : %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  l’image %1 ne peut pas être récupérée : %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  image %1 : %2 octets, plus que les %3 qu’un appareil accepte</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  image %1 : %2 octets, aucun Sha256 donné</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  image %1 : %2 octets, son Sha256 correspond</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  image %1 : %2 octets, son Sha256 ne correspond pas à l’index</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Le site est sain.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Le site n’est pas sain : %1 défauts.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>L’heure d’index conservée dans %1 est endommagée : tout index est refusé tant qu’elle n’est pas supprimée.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Une mise à jour du firmware est en cours&#xa0;; elle se terminera d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Rien n&apos;a été flashé&#xa0;: aucun terminal pour poser la question&#xa0;; --yes y répond oui.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Mettre à jour %1 de %2 vers %3&#xa0;?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Flasher %1 (%2) avec %3&#xa0;?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[o/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Rien n&apos;a été flashé&#xa0;: la réponse était Non.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>o|oui</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|non</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Répondez o ou n.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>En attente du branchement d&apos;un contrôleur...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(une moitié&#xa0;; l&apos;autre n&apos;est pas branchée)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>impossible à ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossible à ouvrir</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>firmware inconnu (aucune version signalée)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 connecté (%2), firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 connecté (%2), firmware inconnu (aucune version signalée)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>En attente du branchement du contrôleur suivant...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>aucun contrôleur</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Contrôleur %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Contrôleur %1&#xa0;:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>aucun contrôleur</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update le propose)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Oui (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Dernière version&#xa0;: %1 (plus récente que celle du contrôleur)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Modifications&#xa0;:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Une version plus récente de Quilmo updater est disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Un Quilmo updater plus récent (0.%1) doit d&apos;abord être installé&#xa0;: installez-le depuis %2, puis mettez à jour le contrôleur.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Un fichier de firmware local est prêt à être flashé&#xa0;: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>fichier local</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>pas de fin (interrompue)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyée</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installée</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>proposée à nouveau</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>effective (le contrôleur a indiqué %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>sans effet (le contrôleur a indiqué %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier journal %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Le journal d&apos;un contrôleur double ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Lecture du journal</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Le fichier journal a été entièrement téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Aucune mise à jour enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>%1 est illisible ou vide.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 a le SHA-256 %2 et non %3&#xa0;: rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>L’image de %1 est déjà là ; aucun téléchargement n’est nécessaire.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Le téléchargement a échoué ; nouvel essai dans %1 s (%2 sur %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Le téléchargement reprend à %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Le paquet n’a pas été créé : %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>occupé : utilisé par un autre programme de mise à jour</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Seuls les %1 enregistrements les plus récents sont listés : les %2 octets d’historique qui les précèdent n’ont pas été lus.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 est trop volumineux pour une image de micrologiciel : %2 octets, au plus %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Le paquet est dans %1 ; « quilmo-cli update --from %1 » le lit.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1 : ignorée (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Banc : %1 terminées, %2 en échec, %3 ignorées</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Terminées : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>En échec : %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorées : %1</translation>
    </message>
</context>
</TS>
