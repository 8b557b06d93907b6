# The interrupt handlers the run installs, as addresses in the program's one segment.

        .code16
        .text

# Ctrl-C (INT 23h): returning by IRET tells the system to carry on.
        .globl  ctrlCHandler
ctrlCHandler:
        iret

# Overflow (INT 04h) is a trap: the instruction after INTO simply goes on.
        .globl  overflowHandler
overflowHandler:
        iret

# Divide error (INT 00h) would return to the faulting instruction and fault again, so it ends
# the run instead, after putting back what the run changed. The run never divides by zero.
        .globl  divideErrorHandler
divideErrorHandler:
        cli
        mov     %cs, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        movl    $__stack_top, %esp
        sti
        cld
        calll   dosAbandonRun
        movw    $0x4CFF, %ax
        int     $0x21

        .section .note.GNU-stack, "", @progbits
